// The product's name and version, written once; every text that names them
// is put together here (CMakeLists.txt reads the version number from here).
#pragma once

#define ZARVEK_VERSION_NUMBER "1.2"
#define ZARVEK_PRODUCT_NAME "Zarvek/Tesselka"

namespace zarvek {

inline constexpr const char* kProductName = ZARVEK_PRODUCT_NAME;
inline constexpr const char* kProductShortName = "Zarvek";  // the first half of the name
inline constexpr const char* kProductSecondName = "Tesselka";
inline constexpr const char* kProductInitials = "Z/T";
inline constexpr const char* kVersionNumber = ZARVEK_VERSION_NUMBER;
inline constexpr const char* kVersion = "version " ZARVEK_VERSION_NUMBER " -beta-";
inline constexpr const char* kWindowTitle =
    ZARVEK_PRODUCT_NAME " v" ZARVEK_VERSION_NUMBER " [beta]";
inline constexpr const char* kDialogBanner =
    ZARVEK_PRODUCT_NAME " v" ZARVEK_VERSION_NUMBER " -beta-";
inline constexpr const char* kPanelVersion = "v" ZARVEK_VERSION_NUMBER " beta";
inline constexpr const char* kShortVersion = "v" ZARVEK_VERSION_NUMBER;

}  // namespace zarvek
