// The packed dictionary of the fast search, and when to rebuild it.
#include <filesystem>

#include "core/computer/search_fast.h"
#include "core/storage/files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

struct FileStamp {
  std::int64_t size = -1;
  std::int64_t time = 0;
};

FileStamp StampOf(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path native = NativePath(path);
  const auto size = fs::file_size(native, ec);
  if (ec) return {};
  const auto time = fs::last_write_time(native, ec);
  if (ec) return {static_cast<std::int64_t>(size), 0};
  return {static_cast<std::int64_t>(size), time.time_since_epoch().count()};
}

bool StillCurrent(const PackedDictionary& p, const std::string& path, const FileStamp& stamp,
                  const std::vector<std::string>& items) {
  return p.path == path && p.fileSize == stamp.size && p.fileTime == stamp.time &&
         p.itemsData == items.data() && p.itemCount == items.size();
}

void PackItem(PackedDictionary& p, const std::string& item) {
  p.length.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(item.size(), 255)));
  p.start.push_back(static_cast<std::uint32_t>(p.letters.size()));
  std::uint32_t mask = 0;
  if (item.size() <= 15) {
    for (const char c : item) {
      const auto byte = static_cast<std::uint8_t>(c);
      p.letters.push_back(byte);
      mask |= 1u << (byte & 31);
    }
  }
  p.mask.push_back(mask);
}

std::shared_ptr<const PackedDictionary> Pack(const std::string& path, const FileStamp& stamp,
                                             const std::vector<std::string>& items) {
  auto p = std::make_shared<PackedDictionary>();
  p->path = path;
  p->fileSize = stamp.size;
  p->fileTime = stamp.time;
  p->itemsData = items.data();
  p->itemCount = items.size();
  p->length.reserve(items.size());
  p->mask.reserve(items.size());
  p->start.reserve(items.size());
  for (const std::string& item : items) PackItem(*p, item);
  return p;
}

}  // namespace

std::shared_ptr<const PackedDictionary> PackedDictionaryFor(Zarvek& z,
                                                            const std::vector<std::string>& items) {
  const FileStamp stamp = StampOf(z.DictPath);
  const auto& cached = z.packedDictionary;
  if (!cached || !StillCurrent(*cached, z.DictPath, stamp, items)) {
    z.packedDictionary = Pack(z.DictPath, stamp, items);
  }
  return z.packedDictionary;
}

}  // namespace zarvek
