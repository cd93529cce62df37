/*
 * Pairs the name of each core library with its ZIRA text, copying the texts into a new map per
 * call.
 */
#include "ZIRACompiler/CoreLibraries.h"

#include "frontend/Grammar.h"
#include "generator/libraries/CoreSources.h"

std::map<std::string, std::string> ziralib::GetZIRACoreLibList() {
    return {
        {shaderengine::kCommonLibraryName, ziralib_common::GetSource()},
        {"ZIRACore/Texture", ziralib_texture::GetSource()},
        {"ZIRACore/Lighting", ziralib_lighting::GetSource()},
    };
}
