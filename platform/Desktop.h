#pragma once
#include <string>

// The desktop services the program asks for: a Yes/No question, opening a document with
// the desktop's default program, and starting a companion program.
class Desktop {
public:
    virtual ~Desktop() {}
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
    // A path relative to the working folder; Windows separators are accepted.
    virtual void openDocument(const std::string& path) = 0;
    virtual void startCompanion(const std::string& program, const std::string& argument,
                                const std::string& workingFolder) = 0;

    static Desktop& system();
};
