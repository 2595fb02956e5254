// The code pages trovane names, by their Windows numbers: one table for the
// engine, the messages and the window.
#pragma once

namespace trovane {

// Unicode and ASCII.
constexpr int cpUTF16LE = 1200;
constexpr int cpUTF16BE = 1201;
constexpr int cpUTF32LE = 12000; // read only: never a target
constexpr int cpUTF32BE = 12001;
constexpr int cpUTF7 = 65000;
constexpr int cpUTF8 = 65001;
constexpr int cpUSASCII = 20127;
constexpr int cpOEMUS = 437;

// The Windows code pages of the languages, the legacy pages that old files
// from Windows editors are in.
constexpr int cpThai = 874;
constexpr int cpJapanese = 932;          // Shift_JIS
constexpr int cpSimplifiedChinese = 936; // GBK
constexpr int cpKorean = 949;
constexpr int cpTraditionalChinese = 950; // Big5
constexpr int cpCentralEuropean = 1250;
constexpr int cpCyrillic = 1251;
constexpr int cpWindows1252 = 1252; // Western European
constexpr int cpGreek = 1253;
constexpr int cpTurkish = 1254;
constexpr int cpHebrew = 1255;
constexpr int cpArabic = 1256;
constexpr int cpBaltic = 1257;
constexpr int cpVietnamese = 1258;

// Other pages known by their number.
constexpr int cpKOI8R = 20866;
constexpr int cpKOI8U = 21866;
constexpr int cpEUCJPOld = 20932;
constexpr int cpEUCJP = 51932;
constexpr int cpEUCKR = 51949;
constexpr int cpGB18030 = 54936;
constexpr int cpISO2022JP = 50220;
// ISO-8859-1 to ISO-8859-16 are 28591 to 28606.
constexpr int cpISO8859Before = 28590;
constexpr int cpISO8859Last = 28606;

// The single-byte Windows pages, which are named "Windows-NNNN".
constexpr bool IsWindowsSingleBytePage(int aCodePage)
{
    return aCodePage == cpThai || (aCodePage >= cpCentralEuropean && aCodePage <= cpVietnamese);
}

// Every Windows page of a language, the multi-byte ones of East Asia too.
constexpr bool IsWindowsCodePage(int aCodePage)
{
    return IsWindowsSingleBytePage(aCodePage) || aCodePage == cpJapanese ||
           aCodePage == cpSimplifiedChinese || aCodePage == cpKorean ||
           aCodePage == cpTraditionalChinese;
}

// N for ISO-8859-N, or 0.
constexpr int ISO8859Part(int aCodePage)
{
    return aCodePage > cpISO8859Before && aCodePage <= cpISO8859Last ? aCodePage - cpISO8859Before
                                                                     : 0;
}

} // namespace trovane
