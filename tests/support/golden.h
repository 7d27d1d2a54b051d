#pragma once
// Golden folders of the document generators and the comparison of documents by meaning.
//
// A golden folder holds one subfolder per case:
//   input         what to generate, one "key=value" a line (the generator's test says which
//                 keys it reads; "#" begins a comment line)
//   rows.sql      optional: statements run on the sample hospital before the generation
//   expected.xml  the document the generation must give, compared by meaning
//
// With the environment variable ECLAIMS_UPDATE_GOLDEN set, the comparison writes the generated
// document as the case's expected.xml instead (indented) and reports nothing: review the change
// before committing it.

#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

namespace platform::xml {
class Document;
}

namespace testsupport {

// The differences between two documents by meaning: the same elements in the same order, each
// with the same attributes in the same order and with the same values, and the same text in
// elements without children (blanks at its ends ignored). Each difference names the element's
// path (/eCLAIMS/eTRANSMITTAL/CLAIM[2]/CF1). Empty when the two mean the same.
QStringList differencesByMeaning(const platform::xml::Document& expected,
                                 const platform::xml::Document& actual);

struct GoldenCase {
    QString name;    // the subfolder's name
    QString folder;  // its full path
    QMap<QString, QString> input;
    QString rowsSql;  // "" without rows.sql
    QString expectedPath;
};

// The cases of a golden folder, in name order; a subfolder without an input file is no case.
std::vector<GoldenCase> goldenCases(const QString& folder);

// The generated text compared with the case's expected.xml (see above for the update mode).
// A text that is not XML, or a missing expected.xml, is itself a difference.
QStringList compareWithGolden(const GoldenCase& golden, const QString& generatedText);

// Case names in parameterised test output.
inline void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name.toStdString();
}

}  // namespace testsupport
