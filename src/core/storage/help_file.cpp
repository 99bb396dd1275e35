// The help file: a list of items, each shown as one line of the help panel.
// Reading stops at the end of the file; whatever was read is shown.
#include "core/storage/help_file.h"

#include "core/console/console.h"
#include "core/storage/fields.h"
#include "core/storage/files.h"
#include "core/storage/shipped_files.h"
#include "core/zarvek.h"

namespace zarvek {

void LoadHelpText(Zarvek& z) {
  z.helpText.clear();
  const auto bytes = ReadWholeFile(ShippedOrOwnPath(z.ShippedFolder, z.HelpPath));
  if (!bytes) {
    AddCommentToConsole(z, "Help file " + z.HelpPath + " is missing.");
    return;
  }
  FieldReader in(*bytes);
  while (const auto item = in.Next()) z.helpText += *item + "\r\n";
}

}  // namespace zarvek
