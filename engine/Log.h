#pragma once
#include <fstream>
#include <ostream>
#include <string>

// The one log of the program. Every piece is flushed at once, so the file is complete
// up to the last piece when the program crashes. Writes before open() are lost.
class Log {
public:
    std::string fileName;
    std::ofstream stream;

    // A new, empty file each run.
    void open(const std::string& name);
    void close();
    bool isOpen() const { return stream.is_open(); }

    Log& write(const char* text);
    Log& operator<<(const char* text) { return write(text); }
    Log& operator<<(const std::string& text);
    Log& operator<<(char c);
    Log& operator<<(int n);
    Log& operator<<(unsigned n);
    Log& operator<<(long n);
    Log& operator<<(unsigned long n);
    Log& operator<<(long long n);
    Log& operator<<(unsigned long long n);
    Log& operator<<(double x);
    Log& operator<<(std::ostream& (*manip)(std::ostream&));

private:
    template <class T> Log& put(const T& v);
};

extern Log gLog;
