// The glTF reader's implementation, built once here.
#define TINYGLTF_IMPLEMENTATION
#include "platform/render/ModelGltf.h"
