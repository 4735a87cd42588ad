/*
 * Turns the text of a form definition into a tree of DfmObject by recursive descent over one
 * string_view. parseRoot reads one object, which reads its properties through parseValue and its
 * nested objects through parseObject again. These steps share the position pos_ and the line
 * counter line_, which advance together. There is no separate token list: peek skips white space
 * and shows the next character, and the caller picks its branch from it. Errors leave as an
 * exception carrying the resource and line, so the caller gets a whole tree or none.
 */
#include "platform/vcl/form_parser.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace vcl {

void ThrowReadError(const std::string& resource, int line, const std::string& what) {
  throw EReadError(resource + ", ligne " + std::to_string(line) + " : " + what);
}

namespace {

// Bounds the recursion of parseObject and parseValue, so that deeply nested text ends in a read
// error and not in an exhausted stack. The root has depth 0 and the test is `depth > kMaxDepth`,
// so 64 levels may lie below it.
constexpr int kMaxDepth = 64;

// Each character's value as a hexadecimal digit, -1 for any other.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
  std::array<std::int8_t, 256> digits{};
  // Zero is a valid digit, so the zero-initialised table has to be filled with -1 before the
  // digits are entered.
  digits.fill(-1);
  for (int i = 0; i < 10; ++i) digits['0' + i] = std::int8_t(i);
  for (int i = 0; i < 6; ++i) digits['a' + i] = digits['A' + i] = std::int8_t(10 + i);
  return digits;
}();

// The branch fixes the number of bytes; each byte after the first carries six bits. For cp 0xE9
// the second branch gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. The caller has already limited
// cp to 0x10FFFF, which fits the four-byte form.
void appendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

class Parser {
 public:
  // Keeps a reference and a view, not copies, so the resource name and the text must both outlive
  // the parser.
  Parser(const std::string& resource, std::string_view text) : resource_(resource), text_(text) {}

  DfmObject parseRoot() {
    DfmObject root = parseObject(0);
    skipSpace();
    if (pos_ < text_.size()) error("texte après la fin de l'objet");
    return root;
  }

 private:
  [[noreturn]] void error(const std::string& what) { ThrowReadError(resource_, line_, what); }

  // Line breaks are stepped over here and in binaryValue, and both count them; a quoted string
  // refuses one. Code that skips a line break elsewhere must count it too, or later errors name
  // the wrong line.
  void skipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') ++line_;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
      ++pos_;
    }
  }

  bool atEnd() {
    skipSpace();
    return pos_ >= text_.size();
  }

  char peek() {
    skipSpace();
    // The '\0' returned at the end of the text matches no branch of parseValue and no character
    // passed to expect, so a truncated text ends in an error.
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  void expect(char c) {
    if (peek() != c) error(std::string("'") + c + "' attendu");
    ++pos_;
  }

  // The cast matters: the character functions are undefined for a negative char, which a byte
  // above 127 can be.
  static bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
  // A dot is accepted after the first character, so a dotted property such as Icon.Data is read as
  // one name.
  static bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

  std::string identifier() {
    skipSpace();
    if (pos_ >= text_.size() || !identStart(text_[pos_])) error("identificateur attendu");
    std::size_t start = pos_;
    while (pos_ < text_.size() && identChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  DfmObject parseObject(int depth) {
    if (depth > kMaxDepth) error("objets imbriqués trop profondément");
    DfmObject object;
    std::string keyword = identifier();
    if (keyword != "object") error("'object' attendu");
    object.line = line_;
    object.name = identifier();
    expect(':');
    object.className = identifier();
    for (;;) {
      if (atEnd()) error("'end' attendu");
      // atEnd has just skipped the white space, so mark is the first letter of the word. For a
      // nested object the parser goes back there, because parseObject reads the `object` keyword
      // itself.
      std::size_t mark = pos_;
      int markLine = line_;
      std::string word = identifier();
      if (word == "end") return object;
      if (word == "object") {
        pos_ = mark;
        line_ = markLine;
        object.children.push_back(parseObject(depth + 1));
        continue;
      }
      // Taken before the value is read, since a list or binary block may end many lines further
      // down; later errors then point at the property's own line.
      int line = line_;
      expect('=');
      DfmValue value = parseValue(depth);
      value.line = line;
      object.properties.push_back({word, std::move(value)});
    }
  }

  // The first character alone decides the kind. There is no branch for True or False, which come
  // out as identifiers.
  DfmValue parseValue(int depth) {
    if (depth > kMaxDepth) error("valeurs imbriquées trop profondément");
    DfmValue v;
    char c = peek();
    if (c == '\'' || c == '#') {
      v.kind = DfmValue::Kind::String;
      v.text = stringValue();
    } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
      numberValue(v);
    } else if (identStart(c)) {
      v.kind = DfmValue::Kind::Identifier;
      v.text = identifier();
    } else if (c == '[') {
      ++pos_;
      v.kind = DfmValue::Kind::Set;
      // `[]` is an empty set. After a comma another identifier is required, so `[a,]` is refused.
      if (peek() != ']')
        for (;;) {
          v.items.push_back(identifier());
          if (peek() == ']') break;
          expect(',');
        }
      expect(']');
    } else if (c == '(') {
      ++pos_;
      v.kind = DfmValue::Kind::List;
      // Items are separated by white space alone: ('a' 'b') has two items, while ('a' + 'b') has
      // one, because stringValue joins pieces across a plus sign.
      while (peek() != ')') {
        if (atEnd()) error("')' attendu");
        DfmValue item = parseValue(depth + 1);
        // A list within a list is refused only after it has been parsed, which is why parseValue
        // needs the depth limit as well.
        if (item.kind != DfmValue::Kind::String) error("chaîne attendue dans la liste");
        v.items.push_back(item.text);
      }
      ++pos_;
    } else if (c == '{') {
      ++pos_;
      v.kind = DfmValue::Kind::Binary;
      binaryValue(v.bytes);
    } else {
      error("valeur attendue");
    }
    return v;
  }

  // Joins adjacent quoted pieces and #n characters, and goes on after a plus sign, even on the
  // next line. For example 'a''b'#33 gives a'b! since a doubled quote stands for one quote and 33
  // is the exclamation mark.
  std::string stringValue() {
    std::string out;
    for (;;) {
      skipSpace();
      bool any = false;
      while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
        any = true;
        if (text_[pos_] == '\'') {
          ++pos_;
          for (;;) {
            if (pos_ >= text_.size() || text_[pos_] == '\n') error("chaîne non terminée");
            if (text_[pos_] == '\'') {
              if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                out += '\'';
                pos_ += 2;
                continue;
              }
              ++pos_;
              break;
            }
            out += text_[pos_++];
          }
        } else {
          ++pos_;
          std::size_t start = pos_;
          while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
          unsigned cp = 0;
          auto [ptr, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, cp);
          if (ec != std::errc() || pos_ == start || cp > 0x10FFFF) error("caractère incorrect");
          appendUtf8(out, cp);
        }
      }
      if (!any) error("chaîne attendue");
      if (peek() != '+') return out;
      ++pos_;
    }
  }

  void numberValue(DfmValue& v) {
    skipSpace();
    std::size_t start = pos_;
    if (text_[pos_] == '$') {
      ++pos_;
      std::size_t digits = pos_;
      while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      std::uint64_t value = 0;
      auto [ptr, ec] = std::from_chars(text_.data() + digits, text_.data() + pos_, value, 16);
      // The value is read into 64 bits and then limited to 32, so $FFFFFFFF gives 4294967295, not
      // -1, and $100000000 is an error.
      if (ec != std::errc() || pos_ == digits || value > 0xFFFFFFFFu) error("nombre incorrect");
      v.kind = DfmValue::Kind::Integer;
      v.integer = std::int64_t(value);
      return;
    }
    if (text_[pos_] == '-') ++pos_;
    bool isFloat = false;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (std::isdigit(static_cast<unsigned char>(c))) ++pos_;
      else if (c == '.' || c == 'e' || c == 'E' || ((c == '+' || c == '-') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E'))) {
        isFloat = true;
        ++pos_;
      } else break;
    }
    std::string_view number = text_.substr(start, pos_ - start);
    if (isFloat) {
      // strtod needs a terminating zero, which a string_view does not promise.
      std::string copy(number);
      char* end = nullptr;
      v.number = std::strtod(copy.c_str(), &end);
      // The loop above only gathers characters that may occur in a number. For 1.2.3 strtod stops
      // at the second dot, so *end is not zero and the text is refused.
      if (!end || *end) error("nombre incorrect");
      v.kind = DfmValue::Kind::Float;
      return;
    }
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v.integer);
    if (ec != std::errc() || ptr != number.data() + number.size()) error("nombre incorrect");
    v.kind = DfmValue::Kind::Integer;
  }

  // The pictures are most of a definition's text: one table look-up a digit, straight into
  // bytes made once, and no locale.
  void binaryValue(std::vector<std::uint8_t>& bytes) {
    std::size_t end = text_.find('}', pos_);
    std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    // An upper bound, as white space is counted too: the six characters of "0A 1F " make room for
    // three bytes, two are filled, and the final resize cuts the rest. Two digits make one byte,
    // so count stays within this size.
    bytes.resize((stop - pos_) / 2);
    std::size_t count = 0;
    int high = -1;
    for (; pos_ < stop; ++pos_) {
      char c = text_[pos_];
      int nibble = kHexDigits[static_cast<unsigned char>(c)];
      if (nibble < 0) {
        if (c == '\n') ++line_;
        else if (c != ' ' && c != '\t' && c != '\r') error("données binaires incorrectes");
        continue;
      }
      if (high < 0) {
        high = nibble;
      } else {
        bytes[count++] = std::uint8_t(high << 4 | nibble);
        high = -1;
      }
    }
    bytes.resize(count);
    if (end == std::string_view::npos) error("'}' attendu");
    ++pos_;
    // A digit left in high has no partner, so an odd number of digits is an error.
    if (high >= 0) error("données binaires incorrectes");
  }

  const std::string& resource_;
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

DfmObject ParseFormDefinition(const std::string& resource, std::string_view text) {
  return Parser(resource, text).parseRoot();
}

}  // namespace vcl
