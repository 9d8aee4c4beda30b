#pragma once
// The glTF reader as the model loader builds it: images are never decoded
// (models take their colour from materials and vertex colours), so every
// user must see the same switches.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
