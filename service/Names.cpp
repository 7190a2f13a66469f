/*
 * Brings names into a form in which they can be compared, with the help of ICU. Text goes from
 * UTF-8 to UTF-16, is normalised there and comes back as UTF-8. NormalForm rejects what it cannot
 * keep, while FoldedForm gives a result for every text, if need be by lowering its bytes.
 */
#include "service/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <stdexcept>

namespace ostrel::service {
namespace {

// The instance belongs to ICU, which shares it, so it must not be deleted.
const icu::Normalizer2& Normaliser(const icu::Normalizer2* (*instance)(UErrorCode&))
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normaliser = instance(status);
    if (U_FAILURE(status) || !normaliser)
        throw std::runtime_error("no Unicode normalisation");
    return *normaliser;
}

const icu::Normalizer2* Compatibility(UErrorCode& status)
{
    return icu::Normalizer2::getNFKCInstance(status);
}

const icu::Normalizer2* CompatibilityWithoutCase(UErrorCode& status)
{
    return icu::Normalizer2::getNFKCCasefoldInstance(status);
}

/// None if the bytes are not UTF-8: the library would put replacement characters in their place.
std::optional<icu::UnicodeString> Decoded(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // This only measures: without a buffer, valid text ends in an overflow error, which is the
    // good case here. Empty text gives no error and passes too.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

bool IsVisible(UChar32 character)
{
    switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return false;
    // Compatibility form has already turned the no-break space into a plain one, so it passes. A
    // space without such a mapping, as that of Ogham, does not.
    case U_SPACE_SEPARATOR: return character == ' ';
    default: break;
    }
    // Default ignorables, such as the fillers of Hangul and the variation selectors, draw nothing; nor does the
    // blank of Braille.
    return !u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && character != 0x2800;
}

std::string Encoded(const icu::UnicodeString& text)
{
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

} // namespace

std::optional<std::string> NormalForm(std::string_view text)
{
    const std::optional<icu::UnicodeString> decoded = Decoded(text);
    if (!decoded)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString normal = Normaliser(Compatibility).normalize(*decoded, status);
    if (U_FAILURE(status))
        return std::nullopt;
    // The check runs on the normalised text, since that is what is kept. It moves by whole
    // characters, so a surrogate pair counts as one.
    for (int32_t index = 0; index < normal.length(); index = normal.moveIndex32(index, 1))
        if (!IsVisible(normal.char32At(index)))
            return std::nullopt;
    return Encoded(normal);
}

std::string FoldedForm(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::optional<icu::UnicodeString> decoded = Decoded(text);
    // Folding does more than lowering: a German sharp s becomes "ss", so two spellings of a name
    // can meet in one form.
    const icu::UnicodeString folded =
        decoded ? Normaliser(CompatibilityWithoutCase).normalize(*decoded, status) : icu::UnicodeString();
    // Text that was not decoded leaves the status at success, so both have to be checked.
    if (decoded && U_SUCCESS(status))
        return Encoded(folded);
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

} // namespace ostrel::service
