/*
 * Parses recipe text into Recipe objects and gives typed access to their key=value pairs. Each
 * getter notes the key it was asked for in used_, so a builder reads all its keys first and then
 * calls checkAllUsed, which rejects the rest. Errors are thrown as GenError with the file and line
 * of the recipe.
 */
#include "krailgen/Recipe.h"

#include <cstdlib>

namespace gen {

// The key is noted even when it is absent, so asking for an optional key is enough to make it
// known.
std::string Recipe::str(const std::string& key, const std::string& def) const {
  used_.insert(key);
  auto it = params_.find(key);
  return it == params_.end() ? def : it->second;
}

std::string Recipe::str(const std::string& key) const {
  if (!has(key)) fail(kind + " " + name + ": missing key '" + key + "'");
  return str(key, "");
}

static float toNumber(const Recipe& r, const std::string& key, const std::string& text) {
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // The whole text must be a number: "12px" stops at 'p' and fails, as does an empty value.
  if (text.empty() || *end != '\0') r.fail(r.name + ": key '" + key + "' is not a number: '" + text + "'");
  return v;
}

float Recipe::num(const std::string& key, float def) const {
  return has(key) ? toNumber(*this, key, str(key, "")) : (used_.insert(key), def);
}

float Recipe::num(const std::string& key) const { return toNumber(*this, key, str(key)); }

int Recipe::integer(const std::string& key, int def) const {
  // The value passes through float, so whole numbers beyond 16777216 may lose their last digits.
  float v = num(key, static_cast<float>(def));
  if (v != std::floor(v)) fail(name + ": key '" + key + "' must be a whole number");
  return static_cast<int>(v);
}

Rgb Recipe::colour(const std::string& key, Rgb def) const {
  if (!has(key)) { used_.insert(key); return def; }
  return colour(key);
}

Rgb Recipe::colour(const std::string& key) const {
  try {
    return parseColour(str(key));
  } catch (const GenError& e) {
    fail(name + ": key '" + key + "': " + e.what());
  }
}

std::vector<float> Recipe::list(const std::string& key) const {
  std::vector<float> out;
  for (auto& part : split(str(key), ',')) out.push_back(toNumber(*this, key, part));
  return out;
}

// Looks at this recipe's own keys; each entry in parts keeps its own used_ and needs its own call.
void Recipe::checkAllUsed() const {
  for (auto& [k, v] : params_)
    if (!used_.count(k)) fail(kind + " " + name + ": unknown key '" + k + "'");
}

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file) {
  std::vector<Recipe> out;
  auto lines = split(text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string l = trim(lines[i]);
    if (l.empty() || l[0] == '#') continue;
    // Tested on the raw line because trim has removed the indent from l. Blank lines are already
    // skipped, so index 0 exists.
    bool indented = lines[i][0] == ' ' || lines[i][0] == '\t';
    auto words = splitBlanks(l);
    Recipe r;
    r.file = file;
    r.line = static_cast<int>(i + 1);
    // A part line has no name of its own: "kind key=value ...".
    size_t first = indented ? 1 : 2;
    if (words.size() < first) throw GenError(file, r.line, "a recipe needs a kind and a name");
    r.kind = words[0];
    r.name = indented ? words[0] : words[1];
    for (size_t k = first; k < words.size(); ++k) {
      // Splits at the first '=', so a value may contain further ones; an empty key is refused.
      auto eq = words[k].find('=');
      if (eq == std::string::npos || eq == 0) throw GenError(file, r.line, "expected key=value, got '" + words[k] + "'");
      std::string key = words[k].substr(0, eq);
      if (r.params_.count(key)) throw GenError(file, r.line, "key '" + key + "' given twice");
      r.params_[key] = words[k].substr(eq + 1);
    }
    if (indented) {
      if (out.empty()) throw GenError(file, r.line, "an indented part line needs a recipe above it");
      out.back().parts.push_back(std::move(r));
    } else {
      out.push_back(std::move(r));
    }
  }
  return out;
}

std::vector<Recipe> loadRecipes(const std::string& path, const std::string& shownName) {
  return parseRecipes(readFile(path), shownName);
}

}  // namespace gen
