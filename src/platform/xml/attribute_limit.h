#pragma once
// The bound on attributes per element for XML from outside. XML parsers check an element's
// attributes for duplicates pair by pair, so one element with tens of thousands of attributes
// (a few hundred kilobytes, well inside any size limit) holds its reader for seconds to minutes.
// No answer of the insurer and no document the module reads carries more than a few dozen on
// one element; a text with an element past the bound is refused before it is parsed.

#include <QByteArray>
#include <QString>

namespace platform::xml {

// The most attributes one element of outside XML may carry.
inline constexpr int kMaxAttributesPerElement = 256;

// Looks at the start tags of `bytes` (UTF-8 when `knownUtf8`, else in the encoding its first
// bytes show) without parsing it, in one pass. Returns the refusal message for the first start
// tag with more than kMaxAttributesPerElement attributes, or an empty text. Comments, CDATA
// sections and processing instructions are skipped; a text that is not XML is left to the parser.
QString tooManyAttributes(const QByteArray& bytes, bool knownUtf8);

}  // namespace platform::xml
