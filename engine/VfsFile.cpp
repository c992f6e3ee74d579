/*
 * Ties a handle's lifetime to one reference on a cached member: the constructor adds it, and
 * drop() gives it back from the destructor or before an assignment. Moving hands the reference
 * over without touching the count. The file system must outlive its handles.
 */
#include "engine/VfsFile.h"

#include "engine/VirtualFileSystem.h"

VfsFile::VfsFile(VirtualFileSystem* fs, const std::string& n, const unsigned char* d, uint32_t s)
    : fileSystem(fs), name(n), data(d), size(s) {
    if (fileSystem) fileSystem->addRef(name);
}

VfsFile::~VfsFile() { drop(); }

void VfsFile::drop() {
    if (fileSystem) fileSystem->release(name);
    // With the pointer cleared, a second drop() releases nothing.
    fileSystem = nullptr;
    data = nullptr;
    size = 0;
}

VfsFile::VfsFile(VfsFile&& o) noexcept
    : fileSystem(o.fileSystem), name(std::move(o.name)), data(o.data), size(o.size),
      textCopy(std::move(o.textCopy)), textMade(o.textMade) {
    // The source must forget the file system, or its destructor would release the reference that
    // now belongs here.
    o.fileSystem = nullptr;
    o.data = nullptr;
    o.size = 0;
    o.textMade = false;
}

VfsFile& VfsFile::operator=(VfsFile&& o) noexcept {
    // Assigning a handle to itself would otherwise release its own bytes.
    if (this != &o) {
        drop();
        fileSystem = o.fileSystem;
        name = std::move(o.name);
        data = o.data;
        size = o.size;
        textCopy = std::move(o.textCopy);
        textMade = o.textMade;
        o.fileSystem = nullptr;
        o.data = nullptr;
        o.size = 0;
        o.textMade = false;
    }
    return *this;
}

const std::string& VfsFile::text() {
    // Built on the first call and then reused; "a\r\nb" becomes "a\nb".
    if (!textMade) {
        textCopy.clear();
        textCopy.reserve(size);
        for (uint32_t i = 0; i < size; ++i)
            if (data[i] != 13) textCopy += char(data[i]);
        textMade = true;
    }
    return textCopy;
}

std::istringstream VfsFile::textStream() { return std::istringstream(text()); }
