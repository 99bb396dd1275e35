#!/usr/bin/env bash
# Rebuilds the two word lists the game ships with:
#   data/dicts/dict_eng.txt  from Debian's wamerican-large
#   data/dicts/dict_rus.txt  from Debian's hunspell-ru (ru_RU.dic + ru_RU.aff)
# Each line is one word, lower case, in double quotes, ended by CR LF; the
# Russian list is written in code page 1251. Run from anywhere.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="$root/data/dicts"

eng_src=/usr/share/dict/american-english-large
ru_dic=/usr/share/hunspell/ru_RU.dic
ru_aff=/usr/share/hunspell/ru_RU.aff

need_package() {
    local file=$1 package=$2
    [[ -r $file ]] && return 0
    echo "$file is missing, installing $package" >&2
    if [[ $(id -u) -eq 0 ]]; then
        apt-get install -y "$package" >&2
    else
        sudo apt-get install -y "$package" >&2
    fi
    [[ -r $file ]] || { echo "still no $file after installing $package" >&2; exit 1; }
}

need_package "$eng_src" wamerican-large
need_package "$ru_dic" hunspell-ru
need_package "$ru_aff" hunspell-ru
mkdir -p "$out_dir"

python3 - "$eng_src" "$ru_dic" "$ru_aff" "$out_dir" <<'PY'
import re
import sys
from collections import defaultdict

eng_src, ru_dic, ru_aff, out_dir = sys.argv[1:5]

MIN_LEN, MAX_LEN = 2, 15          # the desk is 15 cells wide
MIN_ENG, MIN_RUS = 60000, 20000   # a much smaller list means a broken source


def write_list(path, words, encoding):
    # Byte order of the target code page; for cp1251 that is also а..я.
    encoded = sorted({w.encode(encoding) for w in words})
    with open(path, "wb") as f:
        for w in encoded:
            f.write(b'"' + w + b'"\r\n')
    return len(encoded)


# --- English -------------------------------------------------------------
# Only plain a-z words: capitalised entries are names, apostrophes are
# possessives and contractions, accented words cannot be spelled with tiles.
# Lower-case entries without a vowel are abbreviations (bldg, mph, kg), apart
# from the few real words kept below.
eng_word = re.compile(r"[a-z]{%d,%d}" % (MIN_LEN, MAX_LEN))
eng_vowel = re.compile(r"[aeiouy]")
VOWELLESS_WORDS = {"brr", "crwth", "cwm", "cwms", "hm", "hmm", "nth", "psst", "sh", "shh"}
english = set()
with open(eng_src, encoding="utf-8") as f:
    for line in f:
        word = line.strip()
        if eng_word.fullmatch(word) and (eng_vowel.search(word) or word in VOWELLESS_WORDS):
            english.add(word)

# --- Russian -------------------------------------------------------------
# Suffix flags whose rules decline nouns (found by reading ru_RU.aff):
#   F  feminine -ь (чушь) and -онок/-ёнок young animals
#   G  animate nouns, mixed types (червь, швея, чертёнок)
#   H  feminine -а/-я (чума, эволюция)
#   I  feminine -а/-я with a genitive plural (чушка, эссенция)
#   J  neuter -о/-е/-ие and masculine (чванство, чтение, чертёж)
#   K  masculine and neuter with plural (чувак, чувство, чучело)
#   N  feminine -ь and masculine (часть, череп)
#   O  masculine with stem changes (чужеземец, чулок, чужанин)
#   E  singular-only -ь/-я nouns (янтарь, чешуя); the same flag also builds
#      comparatives of adjectives, which the rule filter below drops
NOUN_FLAGS = set("EFGHIJKNO")

# Rules of those flags that do not decline a noun's nominative singular:
# adjective endings (comparatives, possessive adjectives, surnames).
ADJECTIVE_STRIPS = ("ый", "ий", "ой")
# Every form such a rule builds is an oblique plural: the entry itself is a
# plural (люди, чудеса, ножницы), not a nominative singular.
PLURAL_FORM = re.compile(r"(ами|ями|ам|ям|ах|ях|ьми)$")
VOWELS = set("аеиоуыэюя")

rules = defaultdict(list)  # flag -> [(strip, add, condition)]
with open(ru_aff, encoding="utf-8") as f:
    for line in f:
        parts = line.split()
        if parts and parts[0] == "FLAG":
            sys.exit("ru_RU.aff uses FLAG %s; this script expects one-letter flags" % parts[1])
        if len(parts) >= 5 and parts[0] == "SFX":
            flag, strip, add, cond = parts[1], parts[2], parts[3], parts[4]
            strip = "" if strip == "0" else strip
            add = "" if add == "0" else add.split("/")[0]
            rules[flag].append((strip, add, re.compile("(?:%s)$" % cond)))


def is_declension(word, strip, add):
    if strip.endswith(ADJECTIVE_STRIPS) and word.endswith(ADJECTIVE_STRIPS):
        return False
    if strip == "е" and word.endswith("ее"):     # comparative: злее -> злей
        return False
    return True


def is_singular_noun(word, flags):
    forms = []
    for flag in flags & NOUN_FLAGS:
        for strip, add, cond in rules[flag]:
            if word.endswith(strip) and cond.search(word) and is_declension(word, strip, add):
                forms.append(word[: len(word) - len(strip)] + add)
    # One form alone is the spare instrumental of a feminine noun listed as its
    # own entry (чечевицей -> чечевицею), not a lemma.
    if len(forms) < 2:
        return False
    return not all(PLURAL_FORM.search(form) for form in forms)


rus_word = re.compile(r"[а-я]{%d,%d}" % (MIN_LEN, MAX_LEN))
russian = set()
with open(ru_dic, encoding="utf-8") as f:
    next(f)  # entry count
    for line in f:
        entry = line.split()
        if not entry:
            continue
        word, _, flags = entry[0].partition("/")
        if word != word.lower():           # names and abbreviations
            continue
        if not is_singular_noun(word, set(flags)):
            continue
        word = word.replace("ё", "е")       # the game has no letter ё
        if not rus_word.fullmatch(word) or not VOWELS & set(word):
            continue
        russian.add(word)

n_eng = write_list(out_dir + "/dict_eng.txt", english, "ascii")
n_rus = write_list(out_dir + "/dict_rus.txt", russian, "cp1251")
print("dict_eng.txt: %d words" % n_eng)
print("dict_rus.txt: %d words" % n_rus)
if n_eng < MIN_ENG or n_rus < MIN_RUS:
    sys.exit("word lists are smaller than expected (%d English, %d Russian)" % (n_eng, n_rus))
PY
