/*
 * Supplies the ZIRA text of a library whose body is empty.
 */
#include "generator/libraries/CoreSources.h"

namespace ziralib_common {

constexpr char Source[] = R"zira(
#version 1

ziralib "ZIRACore/Common"
{
}

)zira";

const char* GetSource() {
    return Source;
}

}  // namespace ziralib_common
