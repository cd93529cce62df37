#pragma once

// The texts of the libraries that are written in ZIRA itself.

namespace ziralib_common {
const char* GetSource();
}

namespace ziralib_texture {
const char* GetSource();
}

namespace ziralib_lighting {
const char* GetSource();
}
