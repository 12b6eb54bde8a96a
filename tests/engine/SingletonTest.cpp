/*
 * Checks that singletons end in reverse order of dependence: Writer obtains Diary while being
 * built, and its destructor still writes into it. Diary's own destructor then saves the text in a
 * static, which outlives both.
 */
#include "engine/base/Singleton.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Diary : Singleton<Diary> {
    ~Diary() { lastWords = text; }
    std::string text;
    static inline std::string lastWords;
};

struct Writer : Singleton<Writer> {
    ~Writer() { diary.text += "farewell"; }
    Diary& diary = Diary::getInstance();
};

TEST(Singleton, EndsBeforeWhatItAskedForAndStartsAfresh) {
    Writer::getInstance();
    destroySingletons();
    EXPECT_EQ(Diary::lastWords, "farewell");
    EXPECT_EQ(Diary::getInstance().text, "");
    destroySingletons();
}

}  // namespace
}  // namespace engine
