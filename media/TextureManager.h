#pragma once
#include <map>
#include <string>
#include <vector>

#include "media/Texture.h"
#include "media/TextureParams.h"

class VirtualFileSystem;

// The one cache of textures by lower-cased name; ".tex" names are descriptors naming an image.
class TextureManager {
public:
    TextureManager() = default;
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // Never null; throws a message string when the texture cannot be made.
    Texture* getTexture(const std::string& name);
    // The file is read as an image with these parameters; a cached name keeps its first ones.
    Texture* getTextureWithParams(const std::string& name, const TextureParams& params);
    // Deletes every texture whose key is not, byte for byte, in the list.
    void purge(const std::vector<std::string>& keep);
    void freeAll();
    // Drops the GL names, keeping the Texture objects (before the video mode is set again).
    void unloadAll();
    // Sends every cached image to OpenGL again, in key order, with its stored parameters.
    void reloadAll();
    void applyQuality(int quality);

    // Reads a ".tex" descriptor into params; returns its source image name.
    static std::string parseDescriptor(const std::string& text, TextureParams& params);
    // From the last "." to the end, or "" without one.
    static std::string getFileExtension(const std::string& name);

    std::map<std::string, Texture*> textures;
    VirtualFileSystem* fileSystem = nullptr;
    TextureParams defaults;

private:
    Texture* load(const std::string& key, const TextureParams* given);
    std::string imageNameFor(const std::string& key, TextureParams* params);
    void readImage(const std::string& name, class Image& image);
};
