// libicuuc (with its 30 MB of data in libicudata) is loaded the first time
// the engine calls one of its functions, not at start-up: a small run of
// UTF-8, UTF-16 and the compiled-in single-byte pages never needs it, and
// loading and relocating it cost more than the rest of such a run.
//
// So the engine does not link it: each function of it that the engine calls
// is defined here under ICU's own (version-renamed) name and forwards to the
// real one, looked up once in the library loaded on first use. The
// definitions are hidden, so that a program that links ICU itself (the
// tests, Qt in the window) keeps its own and the engine keeps these.
#define U_EXPORT __attribute__((visibility("hidden")))
#define U_SHOW_CPLUSPLUS_API 0

#include "base/icuuc.h"

#include "base/lazylibrary.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/unorm2.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <atomic>

namespace trovane {

namespace {

std::atomic<bool> gIcuUcLoaded{false};

// The library, loaded at the first call from any thread (a static's
// initialisation runs once); a failure throws EEncodingError and is tried
// again at the next call.
const TLazyLibrary& LoadIcuUc()
{
    static const TLazyLibrary library = [] {
        TLazyLibrary loaded(kIcuUcLibrary, "for ICU's converters and character properties");
        gIcuUcLoaded.store(true, std::memory_order_release);
        return loaded;
    }();
    return library;
}

template <typename TFunction>
TFunction* Real(const char* aName)
{
    return LoadIcuUc().Find<TFunction>(aName);
}

} // namespace

bool IcuUcLoaded()
{
    return gIcuUcLoaded.load(std::memory_order_acquire);
}

} // namespace trovane

// The real function, found at the first call of its stand-in.
#define TROVANE_REAL(aFunction)                                                                    \
    static auto* const real = trovane::Real<decltype(aFunction)>(TROVANE_ICU_NAME_OF(aFunction))

// ICU may tell its own callbacks by their address: the stand-ins of the
// stopping callbacks are handed over as the real ones.
namespace {

UConverterToUCallback RealToU(UConverterToUCallback aAction)
{
    if (aAction == &UCNV_TO_U_CALLBACK_STOP) {
        TROVANE_REAL(UCNV_TO_U_CALLBACK_STOP);
        return real;
    }
    return aAction;
}

UConverterFromUCallback RealFromU(UConverterFromUCallback aAction)
{
    if (aAction == &UCNV_FROM_U_CALLBACK_STOP) {
        TROVANE_REAL(UCNV_FROM_U_CALLBACK_STOP);
        return real;
    }
    if (aAction == &UCNV_FROM_U_CALLBACK_SUBSTITUTE) {
        TROVANE_REAL(UCNV_FROM_U_CALLBACK_SUBSTITUTE);
        return real;
    }
    return aAction;
}

} // namespace

// Converters.

UConverter* ucnv_open(const char* converterName, UErrorCode* err)
{
    TROVANE_REAL(ucnv_open);
    return real(converterName, err);
}

void ucnv_close(UConverter* converter)
{
    TROVANE_REAL(ucnv_close);
    real(converter);
}

void ucnv_reset(UConverter* converter)
{
    TROVANE_REAL(ucnv_reset);
    real(converter);
}

void ucnv_resetToUnicode(UConverter* converter)
{
    TROVANE_REAL(ucnv_resetToUnicode);
    real(converter);
}

void ucnv_resetFromUnicode(UConverter* converter)
{
    TROVANE_REAL(ucnv_resetFromUnicode);
    real(converter);
}

const char* ucnv_getName(const UConverter* converter, UErrorCode* err)
{
    TROVANE_REAL(ucnv_getName);
    return real(converter, err);
}

const char* ucnv_getStandardName(const char* name, const char* standard, UErrorCode* pErrorCode)
{
    TROVANE_REAL(ucnv_getStandardName);
    return real(name, standard, pErrorCode);
}

int32_t ucnv_getCCSID(const UConverter* converter, UErrorCode* err)
{
    TROVANE_REAL(ucnv_getCCSID);
    return real(converter, err);
}

UConverterType ucnv_getType(const UConverter* converter)
{
    TROVANE_REAL(ucnv_getType);
    return real(converter);
}

int8_t ucnv_getMaxCharSize(const UConverter* converter)
{
    TROVANE_REAL(ucnv_getMaxCharSize);
    return real(converter);
}

int8_t ucnv_getMinCharSize(const UConverter* converter)
{
    TROVANE_REAL(ucnv_getMinCharSize);
    return real(converter);
}

int32_t ucnv_countAvailable()
{
    TROVANE_REAL(ucnv_countAvailable);
    return real();
}

const char* ucnv_getAvailableName(int32_t n)
{
    TROVANE_REAL(ucnv_getAvailableName);
    return real(n);
}

void ucnv_getUnicodeSet(const UConverter* cnv, USet* setFillIn, UConverterUnicodeSet whichSet,
                        UErrorCode* pErrorCode)
{
    TROVANE_REAL(ucnv_getUnicodeSet);
    real(cnv, setFillIn, whichSet, pErrorCode);
}

void ucnv_setToUCallBack(UConverter* converter, UConverterToUCallback newAction,
                         const void* newContext, UConverterToUCallback* oldAction,
                         const void** oldContext, UErrorCode* err)
{
    TROVANE_REAL(ucnv_setToUCallBack);
    real(converter, RealToU(newAction), newContext, oldAction, oldContext, err);
}

void ucnv_setFromUCallBack(UConverter* converter, UConverterFromUCallback newAction,
                           const void* newContext, UConverterFromUCallback* oldAction,
                           const void** oldContext, UErrorCode* err)
{
    TROVANE_REAL(ucnv_setFromUCallBack);
    real(converter, RealFromU(newAction), newContext, oldAction, oldContext, err);
}

void ucnv_toUnicode(UConverter* converter, UChar** target, const UChar* targetLimit,
                    const char** source, const char* sourceLimit, int32_t* offsets, UBool flush,
                    UErrorCode* err)
{
    TROVANE_REAL(ucnv_toUnicode);
    real(converter, target, targetLimit, source, sourceLimit, offsets, flush, err);
}

void ucnv_fromUnicode(UConverter* converter, char** target, const char* targetLimit,
                      const UChar** source, const UChar* sourceLimit, int32_t* offsets, UBool flush,
                      UErrorCode* err)
{
    TROVANE_REAL(ucnv_fromUnicode);
    real(converter, target, targetLimit, source, sourceLimit, offsets, flush, err);
}

int32_t ucnv_toUChars(UConverter* cnv, UChar* dest, int32_t destCapacity, const char* src,
                      int32_t srcLength, UErrorCode* pErrorCode)
{
    TROVANE_REAL(ucnv_toUChars);
    return real(cnv, dest, destCapacity, src, srcLength, pErrorCode);
}

int32_t ucnv_fromUChars(UConverter* cnv, char* dest, int32_t destCapacity, const UChar* src,
                        int32_t srcLength, UErrorCode* pErrorCode)
{
    TROVANE_REAL(ucnv_fromUChars);
    return real(cnv, dest, destCapacity, src, srcLength, pErrorCode);
}

UChar32 ucnv_getNextUChar(UConverter* converter, const char** source, const char* sourceLimit,
                          UErrorCode* err)
{
    TROVANE_REAL(ucnv_getNextUChar);
    return real(converter, source, sourceLimit, err);
}

void ucnv_cbFromUWriteBytes(UConverterFromUnicodeArgs* args, const char* source, int32_t length,
                            int32_t offsetIndex, UErrorCode* err)
{
    TROVANE_REAL(ucnv_cbFromUWriteBytes);
    real(args, source, length, offsetIndex, err);
}

// ICU's callbacks: only their addresses are used (see RealToU, RealFromU).

void UCNV_TO_U_CALLBACK_STOP(const void* context, UConverterToUnicodeArgs* toUArgs,
                             const char* codeUnits, int32_t length, UConverterCallbackReason reason,
                             UErrorCode* err)
{
    TROVANE_REAL(UCNV_TO_U_CALLBACK_STOP);
    real(context, toUArgs, codeUnits, length, reason, err);
}

void UCNV_FROM_U_CALLBACK_STOP(const void* context, UConverterFromUnicodeArgs* fromUArgs,
                               const UChar* codeUnits, int32_t length, UChar32 codePoint,
                               UConverterCallbackReason reason, UErrorCode* err)
{
    TROVANE_REAL(UCNV_FROM_U_CALLBACK_STOP);
    real(context, fromUArgs, codeUnits, length, codePoint, reason, err);
}

void UCNV_FROM_U_CALLBACK_SUBSTITUTE(const void* context, UConverterFromUnicodeArgs* fromUArgs,
                                     const UChar* codeUnits, int32_t length, UChar32 codePoint,
                                     UConverterCallbackReason reason, UErrorCode* err)
{
    TROVANE_REAL(UCNV_FROM_U_CALLBACK_SUBSTITUTE);
    real(context, fromUArgs, codeUnits, length, codePoint, reason, err);
}

// Sets.

USet* uset_openEmpty()
{
    TROVANE_REAL(uset_openEmpty);
    return real();
}

void uset_close(USet* set)
{
    TROVANE_REAL(uset_close);
    real(set);
}

int32_t uset_getItemCount(const USet* set)
{
    TROVANE_REAL(uset_getItemCount);
    return real(set);
}

int32_t uset_getRangeCount(const USet* set)
{
    TROVANE_REAL(uset_getRangeCount);
    return real(set);
}

int32_t uset_getItem(const USet* set, int32_t itemIndex, UChar32* start, UChar32* end, UChar* str,
                     int32_t strCapacity, UErrorCode* ec)
{
    TROVANE_REAL(uset_getItem);
    return real(set, itemIndex, start, end, str, strCapacity, ec);
}

// Characters, strings and normalisation.

UBool u_isalpha(UChar32 c)
{
    TROVANE_REAL(u_isalpha);
    return real(c);
}

UBool u_isULowercase(UChar32 c)
{
    TROVANE_REAL(u_isULowercase);
    return real(c);
}

UBool u_isUUppercase(UChar32 c)
{
    TROVANE_REAL(u_isUUppercase);
    return real(c);
}

int8_t u_charType(UChar32 c)
{
    TROVANE_REAL(u_charType);
    return real(c);
}

int32_t u_strToLower(UChar* dest, int32_t destCapacity, const UChar* src, int32_t srcLength,
                     const char* locale, UErrorCode* pErrorCode)
{
    TROVANE_REAL(u_strToLower);
    return real(dest, destCapacity, src, srcLength, locale, pErrorCode);
}

const char* u_errorName(UErrorCode code)
{
    TROVANE_REAL(u_errorName);
    return real(code);
}

const UNormalizer2* unorm2_getNFDInstance(UErrorCode* pErrorCode)
{
    TROVANE_REAL(unorm2_getNFDInstance);
    return real(pErrorCode);
}

int32_t unorm2_getDecomposition(const UNormalizer2* norm2, UChar32 c, UChar* decomposition,
                                int32_t capacity, UErrorCode* pErrorCode)
{
    TROVANE_REAL(unorm2_getDecomposition);
    return real(norm2, c, decomposition, capacity, pErrorCode);
}
