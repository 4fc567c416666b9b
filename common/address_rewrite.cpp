/*
 * Rebuilds a movie address for a moved copy. RewriteMovieAddress splits the address into its movie
 * part, query and "#" part, and RewrittenQuery walks the query's "&" pairs, changing only the
 * first pair of each name and appending names it does not find. EncodeQueryValue makes the escaped
 * values it writes.
 */
#include "common/address_rewrite.h"

#include <set>
#include <vector>

#include "common/movie_address.h"

namespace {

bool StaysAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
}

// The variable's name as the players read it, by the reader's own rule.
std::string NameOfPair(const std::string& pair) {
  const MovieAddress parsed = SplitMovieAddress("?" + pair);
  return parsed.encoded.empty() ? std::string() : parsed.encoded.begin()->first;
}

std::vector<std::string> Pairs(const std::string& query) {
  std::vector<std::string> pairs;
  // The "<=" keeps empty pairs: "a=1&&b" gives "a=1", "", "b", and an empty query gives one empty
  // pair, so the pairs join back into the same text.
  for (std::size_t start = 0; start <= query.size();) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    pairs.push_back(query.substr(start, end - start));
    start = end + 1;
  }
  return pairs;
}

std::string RewrittenQuery(const std::string& query, const MovieRewrite& rewrite) {
  std::set<std::string> seen;
  std::string result;
  const std::vector<std::string> pairs = Pairs(query);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const std::string& pair = pairs[i];
    const std::string name = NameOfPair(pair);
    auto it = rewrite.values.find(name);
    // An empty pair is never counted as a name, so it is copied as it is and never takes a value.
    const bool first = !pair.empty() && seen.insert(name).second;
    if (i > 0) result += '&';
    if (first && it != rewrite.values.end()) {
      // The name keeps its own spelling and escapes, and a pair without "=" gets one.
      result += pair.substr(0, pair.find('=')) + "=" + it->second;
    } else {
      result += pair;
    }
  }
  // Names not found are added in the map's name order.
  for (const auto& [name, value] : rewrite.values)
    if (!seen.count(name)) result += (result.empty() ? "" : "&") + name + "=" + value;
  return result;
}

}  // namespace

std::string EncodeQueryValue(const std::string& value, CodePageConverter& converter,
                             unsigned code_page) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Each UTF-8 byte not kept becomes "%" and two uppercase hex digits, so a space gives "%20".
  for (unsigned char c : converter.ToUtf8(value, code_page)) {
    if (StaysAsIs(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

std::string RewriteMovieAddress(const std::string& address, const MovieRewrite& rewrite) {
  const std::size_t question = address.find('?');
  std::string result = rewrite.movie ? *rewrite.movie : address.substr(0, question);
  std::string query = question == std::string::npos ? "" : address.substr(question + 1);
  const std::size_t hash = query.find('#');
  const std::string fragment = hash == std::string::npos ? "" : query.substr(hash);
  query = query.substr(0, hash);
  // No "?" is added to an address that had none when no variable changes.
  if (question == std::string::npos && rewrite.values.empty()) return result;
  return result + "?" + RewrittenQuery(query, rewrite) + fragment;
}
