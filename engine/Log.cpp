/*
 * Sends each supported type through one template, put, which writes and flushes when the file is
 * open and otherwise drops the piece. Calls return the log itself, so pieces can be chained
 * whether or not the file opened.
 */
#include "engine/Log.h"

Log gLog;

void Log::open(const std::string& name) {
    close();
    fileName = name;
    // Clears old error bits, which would otherwise make later writes fail silently.
    stream.clear();
    stream.open(name, std::ios::out | std::ios::trunc);
}

void Log::close() {
    if (stream.is_open()) stream.close();
    stream.clear();
}

template <class T> Log& Log::put(const T& v) {
    if (stream.is_open()) {
        stream << v;
        stream.flush();
    }
    return *this;
}

// A null text is skipped, since streaming a null char pointer is undefined.
Log& Log::write(const char* text) { return text ? put(text) : *this; }
Log& Log::operator<<(const std::string& text) { return put(text); }
Log& Log::operator<<(char c) { return put(c); }
Log& Log::operator<<(int n) { return put(n); }
Log& Log::operator<<(unsigned n) { return put(n); }
Log& Log::operator<<(long n) { return put(n); }
Log& Log::operator<<(unsigned long n) { return put(n); }
Log& Log::operator<<(long long n) { return put(n); }
Log& Log::operator<<(unsigned long long n) { return put(n); }
Log& Log::operator<<(double x) { return put(x); }

// Takes manipulators such as std::endl, which as templates cannot match the value overloads.
Log& Log::operator<<(std::ostream& (*manip)(std::ostream&)) {
    if (stream.is_open()) {
        manip(stream);
        stream.flush();
    }
    return *this;
}
