// The help file: a list of items, each shown as one line of the help panel.
// Reading stops at the end of the file; whatever was read is shown.
#include "core/storage/help_file.h"

#include "core/console/console.h"
#include "core/storage/fields.h"
#include "core/storage/files.h"
#include "core/storage/shipped_files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {
// The game's help runs to a few pages; more would only hold up the panel.
constexpr std::size_t kMaxHelpBytes = 256u << 10;
}  // namespace

void LoadHelpText(Zarvek& z) {
  z.helpText.clear();
  bool cut = false;
  const auto bytes =
      ReadFileStart(ShippedOrOwnPath(z.ShippedFolder, z.HelpPath), kMaxHelpBytes, &cut);
  if (!bytes) {
    AddCommentToConsole(z, "Help file " + z.HelpPath + " is missing or cannot be read.");
    return;
  }
  if (cut) AddCommentToConsole(z, "Help file " + z.HelpPath + " is cut to its first 256 KB.");
  FieldReader in(*bytes);
  while (const auto item = in.Next()) z.helpText += *item + "\r\n";
}

}  // namespace zarvek
