#pragma once
// OpenGL for the window backend. Only calls GLES 3.0 also has are used, so a phone build swaps
// this include for <GLES3/gl3.h> and keeps the rest.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
