/*
 * Plays sound files one at a time, optionally holding the caller until the sound ends. Effect
 * loads a file on first use and caches the player together with the length WavLengthMs reads from
 * the header. Play stops the other sounds, starts this one and, for a waiting caller, runs a
 * nested event loop limited by that length.
 */
#include "shell/platform/sound_player.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>
#include <cstdint>

#include "core/storage/files.h"
#include "core/storage/shipped_files.h"

namespace zarvek::shell {

namespace {

// A waiting play never blocks longer than the sound plus this margin, even
// when no audio device answers.
constexpr int kWaitMarginMs = 400;
// The game's effects last a second or two; a bigger file is not one of them.
constexpr std::size_t kMaxSoundBytes = 16u << 20;

// Reads four bytes, lowest first; the caller must make sure that at + 4 lies within the string.
std::uint32_t Le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
         static_cast<std::uint8_t>(b[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

}  // namespace

int WavLengthMs(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return 0;
  }
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = Le32(bytes, at + 4);
    // The byte rate sits 8 bytes into the chunk's body, hence 16 from its start, and the check
    // covers its last byte.
    if (id == "fmt " && at + 20 <= bytes.size()) byteRate = Le32(bytes, at + 16);
    if (id == "data") {
      if (byteRate == 0) return 0;
      // A file cut short counts only the bytes it has. At 88200 bytes a second, 44100 bytes give
      // 500 ms.
      const std::uint64_t data = std::min<std::uint64_t>(size, bytes.size() - at - 8);
      return static_cast<int>(data * 1000 / byteRate);
    }
    at += 8 + size + (size & 1);
  }
  return 0;
}

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Preload(const std::vector<std::string>& files) {
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  for (const std::string& file : files) Effect(file);
}

QSoundEffect* SoundPlayer::Effect(const std::string& file) {
  const auto found = effects_.find(file);
  if (found != effects_.end()) return found->second.get();
  const std::string native = ShippedOrOwnPath(shippedFolder_, file);
  const QString path = QString::fromStdString(native);
  bool tooLarge = false;
  const auto bytes = ReadFileStart(native, kMaxSoundBytes, &tooLarge);
  if (!bytes || tooLarge || !QFileInfo(path).isFile()) {
    // The failure is cached as null, so a missing or oversized file is not read again at each
    // play.
    effects_[file] = nullptr;
    return nullptr;
  }
  auto effect = std::make_unique<QSoundEffect>();
  effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  lengthsMs_[file] = WavLengthMs(*bytes);
  QSoundEffect* raw = effect.get();
  effects_[file] = std::move(effect);
  return raw;
}

void SoundPlayer::StopOthers(const QSoundEffect* keep) {
  for (auto& [name, effect] : effects_) {
    if (effect && effect.get() != keep && effect->isPlaying()) effect->stop();
  }
}

void SoundPlayer::Play(const std::string& file, bool wait) {
  // Without a speaker nothing plays, and a waiting caller must not wait.
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  QSoundEffect* effect = Effect(file);
  if (!effect || effect->status() == QSoundEffect::Error) return;
  StopOthers(effect);
  // Stopped first so that a sound still playing starts over from its beginning.
  effect->stop();
  effect->play();
  if (wait) WaitForEnd(*effect, lengthsMs_[file] + kWaitMarginMs);
}

// Ends on whichever comes first: the sound stops, it fails to load, or the limit runs out. Timers
// and sockets are still served meanwhile, while user input is held back until the loop ends.
void SoundPlayer::WaitForEnd(QSoundEffect& effect, int limitMs) {
  QEventLoop loop;
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (!effect.isPlaying()) loop.quit();
  });
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() == QSoundEffect::Error) loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zarvek::shell
