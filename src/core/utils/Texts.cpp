#include <sstream>
#include <vector>

#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace cardhall::Utils {
namespace {

constexpr std::string_view kBlanks = " \r\n\t";

/// The build makes this literal of forbidden-words.txt.
constexpr const char* kForbiddenWordsFile =
#include "ForbiddenWords.inc"
    ;

std::vector<std::string> readForbiddenWords() {
    std::vector<std::string> words;
    std::istringstream lines(kForbiddenWordsFile);
    for (std::string word; std::getline(lines, word);) {
        trim(word);
        // A lone star would match its own mask for ever.
        if (!word.empty() && word != "*" && !word.starts_with('#')) words.push_back(word);
    }
    return words;
}

double widthOf(char lead) {
    if (static_cast<unsigned char>(lead) >= 0x80) return 2;
    return lead >= 'A' && lead <= 'Z' ? 1.5 : 1;
}

}  // namespace

std::string parseName(int n, std::string_view text) {
    double width = 0;
    for (std::size_t at = 0; at < text.size(); at += utf8::step(text, at)) {
        width += widthOf(text[at]);
        if (width > 2.0 * n) return std::string(text.substr(0, at)) + "..";
    }
    return std::string(text);
}

void trim(std::string& text) {
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
}

bool filterForbiddenWord(std::string& text) {
    static const std::vector<std::string> words = readForbiddenWords();
    bool masked = false;
    for (const std::string& word : words) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
            logDebug(" shield is {} ", word);
            text.replace(at, word.size(), "*");
            masked = true;
        }
    }
    logDebug(" str is {} ", text);
    return masked;
}

}  // namespace cardhall::Utils
