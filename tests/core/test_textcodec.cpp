#include "transcode.h"
#include <gtest/gtest.h>
using namespace trovane;
TEST(Smoke, Basic) {
  auto* w = TEncoding::GetEncoding(1252);
  EXPECT_EQ(TranscodeBytes("\xEF\xBB\xBF" "abc", TEncoding::Unicode(), w), std::string("\xFF\xFE" "a\0b\0c\0\r\0\n\0", 12));
}
