#pragma once

#include <string>

// The CG side of the language's platform functions. Unity does its own instancing, skinning and colour conversion, so
// those functions are neutral here.
namespace shaderlablib {

extern const char Source[];
extern const char ShadowSource[];
extern const char InstanceDataSource[];
extern const char SkinMeshAnimSource[];

void GetPlatformLibSource(std::string& out, bool shadow, bool instanceData, bool skinMesh);

}  // namespace shaderlablib
