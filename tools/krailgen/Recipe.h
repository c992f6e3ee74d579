// Recipe files: one asset a line, "kind name key=value ...", '#' starts a comment line.
#pragma once

#include <set>

#include "krailgen/Image.h"

namespace gen {

class Recipe {
public:
  std::string file;
  int line = 0;
  std::string kind;
  std::string name;

  bool has(const std::string& key) const { return params_.count(key) != 0; }
  std::string str(const std::string& key, const std::string& def) const;
  std::string str(const std::string& key) const;  // required
  float num(const std::string& key, float def) const;
  float num(const std::string& key) const;  // required
  int integer(const std::string& key, int def) const;
  Rgb colour(const std::string& key, Rgb def) const;
  Rgb colour(const std::string& key) const;
  std::vector<float> list(const std::string& key) const;  // "a,b,c"
  [[noreturn]] void fail(const std::string& what) const { throw GenError(file, line, what); }
  // Refuses keys that no builder read: a misspelt key is an error, not a silent default.
  void checkAllUsed() const;

  std::vector<Recipe> parts;  // indented lines under the recipe
  std::map<std::string, std::string> params_;
  mutable std::set<std::string> used_;
};

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file);
std::vector<Recipe> loadRecipes(const std::string& path, const std::string& shownName);

}  // namespace gen
