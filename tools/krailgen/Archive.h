// The asset archive: members by lower-case name, written as a ustar file with sorted names and
// zero times, so the same members always give the same bytes.
#pragma once

#include "krailgen/Common.h"

namespace gen {

class Archive {
public:
  // Adds a member; the name must be lower case, relative, shorter than 100 bytes and new.
  void add(const std::string& name, Bytes bytes, const std::string& origin = "");
  bool has(const std::string& name) const { return members_.count(lower(name)) != 0; }
  const Bytes& get(const std::string& name) const;
  const std::map<std::string, Bytes>& members() const { return members_; }
  Bytes toTar() const;

private:
  std::map<std::string, Bytes> members_;
  std::map<std::string, std::string> origins_;
};

// Reads a tar written by toTar back into members (used by the tests and the checks).
std::map<std::string, Bytes> readTar(const Bytes& tar);

}  // namespace gen
