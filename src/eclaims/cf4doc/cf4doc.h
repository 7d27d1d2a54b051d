#pragma once
// The CF4 clinical-record document (root EPCB) of one admission, and what the other document
// generators (statement of account, CF5) share with it: the field check, the section rules
// (one query per section, one element per row, values by rule, each check right after its
// attribute) and the file writing.
//
// A generator never stops at a bad value: a failed field rule appends a line to its
// GenerationError, the file is written before the DTD and field checks and stays on disk when
// they fail, and the caller reads the success flag. A failure of the database, the DOM or the
// file save ends the build: it is shown with the critical icon and the build returns "".

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>

#include "platform/db/db.h"
#include "platform/xml/xml.h"

namespace eclaims {

// ---- the field check ------------------------------------------------------------------------

// Appends one line (ending CR LF) to `GenerationError` for each rule the value breaks, in this
// order: exact (the value without its end blanks shorter than `length`), not blank (empty, or
// one CR or LF), numeric (not a number: optional sign, digits with "," thousands groups and "."
// decimals, optional exponent, blanks around), maximum (without numeric: longer than
// `length`). Lengths count characters. Changes nothing else and never fails.
void ValidateField(QString& GenerationError, const QString& label, const QString& value,
                   qint16 length, bool numeric, bool notBlank, bool exact);

// Whether ValidateField takes the text for a number.
bool IsDocumentNumber(const QString& text);

// Appends one line (ending CR LF) to `GenerationError` for each field of `doc` from which the
// XML writer left out characters that an XML document cannot carry, naming the field and the
// admission, each field once. Changes nothing else and never fails.
void CheckLeftOutCharacters(QString& GenerationError, const platform::xml::Document& doc,
                            const QString& idNum);

namespace docgen {

// ---- value rules ----------------------------------------------------------------------------

// The column rule: NULL gives "", any other value its text trimmed and upper-cased.
QString TextValue(const QVariant& value);
// A date text as "yyyy-mm-dd", its time dropped; "" stays "" and a text that is no date is
// written unchanged.
QString DateValue(const QString& text);
// "C" + the hospital code of the settings (as held) + the text.
QString CaseNumberValue(const QString& text);

// How a column becomes an attribute's value.
enum class Rule {
    Text,          // the column rule
    Date,          // the column rule, then DateValue
    CaseNumber,    // the column rule, then CaseNumberValue
    HospitalCode,  // the hospital code of the settings (as held) + the column rule, no "C"
    Name,          // the column rule, backticks to apostrophes, then the name's suffix removed
                   // under the has-suffix flag of the current mode
    Suffix,        // the suffix at the end of the column's text under the flag of the current
                   // mode, else at the end of `otherColumn`'s; "" with the flag off
    AnySuffix,     // as Suffix, whatever the flags say
};

// A field check: label, length and flags of ValidateField. A null label is no check.
struct Check {
    const char* label = nullptr;
    qint16 length = 0;
    bool numeric = false;
    bool notBlank = false;
    bool exact = false;
};

// One attribute of a row element: its name, its column, its rule and its check.
struct Field {
    const char* attribute;
    const char* column;
    Rule rule = Rule::Text;
    Check check = {};
    const char* otherColumn = nullptr;  // Rule::Suffix only
};
using Fields = std::initializer_list<Field>;

// Shorthands for the tables: a check that only has a maximum, one that must not be blank too.
constexpr Check MaxLength(const char* label, qint16 length) {
    return {label, length, false, false, false};
}
constexpr Check Required(const char* label, qint16 length) {
    return {label, length, false, true, false};
}

// The value of one field in the current row of `rows`. A column the row lacks fails
// (platform::db::DbError).
QString FieldValue(const platform::db::Recordset& rows, const Field& field);

// Writes the fields in order on `element`, each attribute set before the next is made, and
// runs each field's check on the value as written right after its attribute. Setting an
// attribute that the element has replaces its value in place.
void WriteFields(platform::xml::Element element, const platform::db::Recordset& rows, Fields fields,
                 QString& GenerationError);

// The filled-element rule: every row writes the fields on the same `element`, so the last
// row's values stand while the checks of every row leave their lines. No row writes nothing.
void WriteFilled(platform::xml::Element element, platform::db::Recordset rows, Fields fields,
                 QString& GenerationError);

// The list rule: one `rowElement` appended to `list` per row, in the order of the rows, then
// the fields written on it. No row writes nothing.
void WriteRows(platform::xml::Element list, const QString& rowElement, platform::db::Recordset rows,
               Fields fields, QString& GenerationError);

// ---- the file ---------------------------------------------------------------------------------

// Writes the bytes whole or not at all (an earlier file stays on failure), readable and
// writable by its owner only. Throws platform::xml::XmlError when it cannot.
void SaveOwnerOnly(const QString& path, const QByteArray& bytes);
// Hands the text to the gateway's file writer so that the file, new or old, is readable by its
// owner only. False (after the facade's message) when the gateway could not write it; a file
// made for it is then removed again.
bool WriteThroughGateway(const QString& path, const QString& text);

// The full path of a generated document: the user's documents folder, then the prefix, the
// admission number, "_", the free part, "_", today as "mmddyyyy" and ".xml" (a name from data
// cannot leave the folder).
QString DocumentPath(const QString& documentType, const QString& idNum,
                     const QString& customFilename);

// The steps of a generator after its tree is complete: the text (no declaration) saved at
// `path` (preview) or handed to the gateway's file writer; isSuccess set when it was written;
// then the DTD check's answer (`dtdCheck` with the path) and the field lines each shown with
// the critical icon, and either clears isSuccess. Returns the text. A failed save of preview
// mode throws (platform::xml::XmlError), leaving isSuccess as it was.
QString WriteAndCheck(const platform::xml::Document& doc, const QString& path, bool preview,
                      const std::function<QString(const QString&)>& dtdCheck,
                      const QString& GenerationError, bool& isSuccess);

}  // namespace docgen

// ---- the CF4 generator --------------------------------------------------------------------

class ePcbXml;
// The build entry, for the claim document builder only: builds, writes and checks the CF4
// document of the generator's admission. Returns the document's text (no declaration), the
// same text as the saved file, or "" when the build failed (the failure shown). isXmlForPreview:
// the generator saves the file itself; otherwise the gateway's file writer writes it.
QString BuildEpcbXml(ePcbXml& generator, bool isXmlForPreview);

class ePcbXml {
  public:
    ePcbXml();
    ~ePcbXml();
    ePcbXml(const ePcbXml&) = delete;
    ePcbXml& operator=(const ePcbXml&) = delete;

    // Full path of the file of the build; "" until its sections are complete.
    QString filePath() const { return filePath_; }
    // Admission number: the key of every section query and part of the file name.
    void setIdNum(const QString& idNum) { idNum_ = idNum; }
    // Prefix of the file name ("CF4").
    void setDocumentType(const QString& documentType) { DocumentType_ = documentType; }
    // Free middle part of the file name.
    void setCustomFilename(const QString& customFilename) { CustomFilename_ = customFilename; }
    // True once the file is written, False again when the DTD check or a field check failed.
    bool isSuccess() const { return isSuccess_; }
    // The lines of the failed field checks of the build (CR LF each).
    QString GenerationError() const { return GenerationError_; }

  private:
    friend QString BuildEpcbXml(ePcbXml& generator, bool isXmlForPreview);
    QString Build(bool isXmlForPreview);

    // The rows of one section of the admission (MEDICARE..MedicRep_Cf4Xml).
    platform::db::Recordset Section(const QString& section);
    void WriteRoot();
    void WriteEnlistments(platform::xml::Element list);
    void WriteCourseWards(platform::xml::Element list);
    void WriteMedicines(platform::xml::Element list);

    // The profiles, each with its nineteen children, and the writers of those children.
    void WriteProfiles(platform::xml::Element profiling);
    void WriteOtherInfo(platform::xml::Element element);
    void WriteMedicalHistory(platform::xml::Element element);
    void WriteMedHistSpecific(platform::xml::Element element);
    void WriteSurgicalHistory(platform::xml::Element element);
    void WriteFamilyHistory(platform::xml::Element element);
    void WriteFamHistSpecific(platform::xml::Element element);
    void WriteSocialHistory(platform::xml::Element element);
    void WriteImmunization(platform::xml::Element element);
    void WriteMenstrualHistory(platform::xml::Element element);
    void WritePregnancyHistory(platform::xml::Element element);
    void WriteProfilePePert(platform::xml::Element element);
    void WriteBloodType(platform::xml::Element element);
    void WriteGeneralSurvey(platform::xml::Element element);
    void WriteProfilePeSpecific(platform::xml::Element element);
    void WriteNcdAnswers(platform::xml::Element element);
    // The assessments, the same under every profile and under the last consultation.
    void WriteDiagnostic(platform::xml::Element element);
    void WriteManagement(platform::xml::Element element);
    void WriteAdvice(platform::xml::Element element);
    // The examination findings of one PEMISC row, in the order skin, heent, chest, heart,
    // abdomen, neuro, rectal, gu, report status, deficiency remarks.
    void SetProfilePeMiscAttributes(platform::xml::Element element, const QStringList& texts);
    void SetSoapPeMiscAttributes(platform::xml::Element element, const QStringList& texts);
    // The PEMISC rows of a section under `parent`, one element a row.
    void WritePeMiscRows(platform::xml::Element parent, const QString& section, bool forProfile);

    // The consultations, their children under the last one.
    void WriteSoaps(platform::xml::Element soaps);
    void WriteSubjective(platform::xml::Element element);
    void WriteSoapPePert(platform::xml::Element element);
    void WriteSoapPeSpecific(platform::xml::Element element);
    void WriteIcds(platform::xml::Element element);

    // The laboratory results, the ten tests under the last one.
    void WriteLabResults(platform::xml::Element labResults);
    void WriteCbc(platform::xml::Element element);
    void WriteUrinalysis(platform::xml::Element element);
    void WriteChestXray(platform::xml::Element element);
    void WriteSputum(platform::xml::Element element);
    void WriteLipidProfile(platform::xml::Element element);
    void WriteFbs(platform::xml::Element element);
    void WriteEcg(platform::xml::Element element);
    void WriteFecalysis(platform::xml::Element element);
    void WritePapsSmear(platform::xml::Element element);
    void WriteOgtt(platform::xml::Element element);
    void ValidateField(const QString& label, const QString& value, qint16 length, bool numeric,
                       bool notBlank, bool exact);

    QString idNum_;
    QString DocumentType_;
    QString CustomFilename_;
    QString filePath_;
    bool isSuccess_ = false;
    QString GenerationError_;
    platform::xml::Document doc_;
    platform::xml::Element root_;
};

}  // namespace eclaims
