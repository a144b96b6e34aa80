// The upload of a texture image into the one bound texture object, left
// out when that texture holds the image already.
#pragma once

struct TextureImage;

// Specifies image as level 0 of the bound 2D texture (internal format 3,
// border 0, GL_RGB, GL_UNSIGNED_BYTE), unless the last upload since
// forgetTextureUpload was this same image.
void uploadTextureImage(const TextureImage& image);

// What the bound texture holds may have changed, or is no longer known:
// the next uploadTextureImage uploads.
void forgetTextureUpload();

// glTexImage2D calls made by uploadTextureImage so far, for the tests and
// the benchmark.
long textureUploadCount();
