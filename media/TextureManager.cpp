/*
 * Loads textures on demand and keeps them in a map that owns them. A lookup lower-cases the name
 * and returns the cached object; on a miss, load finds the image name, reads the image and stores
 * a new Texture. unloadAll and reloadAll replace only the GL names, so pointers handed out earlier
 * stay valid, while purge and freeAll delete the objects. fileSystem must be set before the first
 * miss, and failures are thrown as strings.
 */
#include "media/TextureManager.h"

#include <cctype>
#include <sstream>

#include "engine/ConfigFile.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"
#include "media/Image.h"

namespace {
const char* const kPrefix = "TextureManager.getTexture : propage\n";

std::string lowerCase(const std::string& name) {
    std::string key = name;
    // tolower is undefined for negative values other than EOF, which bytes above 127 could become
    // without the cast to unsigned char.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}
}  // namespace

TextureManager::~TextureManager() { freeAll(); }

std::string TextureManager::getFileExtension(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string TextureManager::parseDescriptor(const std::string& text, TextureParams& params) {
    ConfigFile config;
    std::istringstream in(text);
    config.parse(in);
    // Only settings present in the text change params, so the caller's starting values act as
    // defaults. A value other than "on" or "off" changes nothing either.
    if (config.has("mipmap")) {
        const std::string v = config.get("mipmap");
        if (v == "on") params.mipmap = 1;
        else if (v == "off") params.mipmap = 0;
    }
    // Any value except "clamp" means repeat, even a misspelt one.
    if (config.has("wrap_s")) params.wrapS = config.get("wrap_s") == "clamp" ? 0 : 1;
    if (config.has("wrap_t")) params.wrapT = config.get("wrap_t") == "clamp" ? 0 : 1;
    if (config.has("alpha")) {
        const std::string v = config.get("alpha");
        if (v == "on") params.alpha = 1;
        else if (v == "off") params.alpha = 0;
    }
    if (config.get("force_bilinear") == "on") params.forceBilinear = 1;
    return config.get("source");
}

void TextureManager::readImage(const std::string& name, Image& image) {
    // A descriptor without a source must not reach the archive as an empty name.
    if (name.empty()) throw std::string("Texture descriptor names no source image");
    VfsFile file = fileSystem->getFile(name);
    image.load(file.getData(), file.getSize());
}

std::string TextureManager::imageNameFor(const std::string& key, TextureParams* params) {
    // Keys are already lower-cased, so ".TEX" in a requested name matches too. For a plain image
    // name, params is left untouched.
    if (getFileExtension(key) != ".tex") return key;
    VfsFile file = fileSystem->getFile(key);
    TextureParams parsed = defaults;
    std::string source = parseDescriptor(file.text(), parsed);
    if (params) *params = parsed;
    return source;
}

Texture* TextureManager::load(const std::string& key, const TextureParams* given) {
    try {
        TextureParams params = given ? *given : defaults;
        std::string imageName = given ? key : imageNameFor(key, &params);
        Image image;
        readImage(imageName, image);
        Texture* texture = new Texture(image, params);
        // The entry is made only after the image has loaded, so a failure leaves nothing cached
        // and the next request tries again.
        textures[key] = texture;
        return texture;
    } catch (const std::string& error) {
        throw std::string(kPrefix) + error;
    }
}

Texture* TextureManager::getTexture(const std::string& name) {
    const std::string key = lowerCase(name);
    auto found = textures.find(key);
    // A cached texture is returned even when no file system is set.
    if (found != textures.end()) return found->second;
    if (!fileSystem) throw std::string("TextureManager.getTexture : no VirtualFileSystem");
    return load(key, nullptr);
}

Texture* TextureManager::getTextureWithParams(const std::string& name, const TextureParams& params) {
    const std::string key = lowerCase(name);
    auto found = textures.find(key);
    if (found != textures.end()) return found->second;
    if (!fileSystem) throw std::string("TextureManager.getTexture : no VirtualFileSystem");
    return load(key, &params);
}

void TextureManager::purge(const std::vector<std::string>& keep) {
    for (auto it = textures.begin(); it != textures.end();) {
        bool kept = false;
        // Names in the list must already be lower-case: "Ship.tga" does not keep the key
        // "ship.tga".
        for (const std::string& name : keep) kept = kept || name == it->first;
        if (kept) {
            ++it;
        } else {
            delete it->second;
            // erase returns the next iterator; the erased one must not be advanced.
            it = textures.erase(it);
        }
    }
}

void TextureManager::freeAll() {
    for (auto& entry : textures) delete entry.second;
    textures.clear();
}

void TextureManager::unloadAll() {
    for (auto& entry : textures) entry.second->deleteName();
}

void TextureManager::reloadAll() {
    if (!fileSystem && !textures.empty()) throw std::string("TextureManager.getTexture : no VirtualFileSystem");
    try {
        for (auto& entry : textures) {
            // The null drops the descriptor's settings: it is read again only for its source name,
            // and the texture keeps its stored parameters.
            std::string imageName = imageNameFor(entry.first, nullptr);
            Image image;
            readImage(imageName, image);
            entry.second->reload(image);
        }
    } catch (const std::string& error) {
        // An error ends the loop, so textures earlier in key order are reloaded and later ones are
        // not.
        throw std::string(kPrefix) + error;
    }
}

// The argument is unused. upload reads the global textureQuality, so that must be set before this
// call.
void TextureManager::applyQuality(int) { reloadAll(); }
