#pragma once
// The claim document writer: turns the claim data that the hospital database holds for one
// transmittal (a batch) or one admission into the insurer's claim document, an `eCLAIMS` tree
// with one `eTRANSMITTAL` and one `CLAIM` per row of the main stored procedure.
//
// One writer serves one generation. The frame (BuildEClaimsXml) reads the main rows and calls
// the section writers in a fixed order; every section writer reads the current main row and,
// where it has lists, its own section query, and appends its elements under the element it is
// given. Section writers trap nothing: a failure (platform::db::DbError, ProceduresError, a
// failed conversion) ends the generation, which shows it and returns "".
//
// The export writer of the migration file runs the same frame and sections; it replaces the
// documents writers (virtual below).

#include <QString>
#include <QVariant>
#include <memory>

#include "eclaims/hospitaldb/supportingdocs.h"
#include "platform/db/db.h"
#include "platform/xml/xml.h"

namespace eclaims {

class clsProcedures;

// A conversion the writer cannot make (a NULL where a value must be converted to text or a
// number). It ends the generation like any other failure, with its description shown.
class ClaimWriterError : public std::runtime_error {
  public:
    explicit ClaimWriterError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }
};

class eClaimsXml {
  public:
    eClaimsXml();
    virtual ~eClaimsXml();
    eClaimsXml(const eClaimsXml&) = delete;
    eClaimsXml& operator=(const eClaimsXml&) = delete;

    // Full path of the file the generation wrote; "" until it is written.
    QString filePath() const { return filePath_; }
    // Member type of a batch: the batch query's second argument.
    void setMemberType(qint16 memberType) { memberType_ = memberType; }

    // Batch mode when transmittalNo is not empty (idNum is then not used), claim mode
    // otherwise. Returns the document's text (one line, no declaration), or "" when the main
    // query has no row (the "Incomplete Data!" message) or the generation failed (its
    // description shown with the critical icon). preview: the writer saves the plain document
    // itself; otherwise the gateway's file writer writes it.
    QString BuildEClaimsXml(const QString& transmittalNo, const QString& idNum, bool preview);

    // Section writers, in the order the claim loop calls them. Each appends its elements
    // under the element it is given and reads the current main row (and its own lists).
    void WriteDiagnosis(platform::xml::Element cf2);
    void WriteSpecial(platform::xml::Element cf2);
    void WriteProfessionals(platform::xml::Element cf2);
    void WriteConsumption(platform::xml::Element cf2);
    void WriteApr(platform::xml::Element cf2);
    void WriteAllCaseRate(platform::xml::Element claim);
    void WriteCaseRate(platform::xml::Element parent, QString caseRateCode, QString icdCode,
                       QString rvsCode, QString amount);
    void WriteZBenefit(platform::xml::Element claim, QString zBenefitCode);
    virtual void WriteDocuments(platform::xml::Element claim);
    virtual void WriteDocument(platform::xml::Element parent,
                               const SupportingDocumentRecord& record);
    virtual void WriteDefaultDocument(platform::xml::Element parent);
    // One entry per record through WriteDocument, or the default entry when there is none. A
    // failing entry stays as far as it was written and the next one is written.
    void WriteDocumentEntries(platform::xml::Element parent,
                              const QList<SupportingDocumentRecord>& records);
    void WriteCf3Old(platform::xml::Element cf3);

  protected:
    // The frame's hooks, which the export writer of the migration file overrides; the
    // defaults make the submission document.
    struct MainQuery {
        QString procedure;
        platform::db::Params params;
        QString fileName;  // the file's name in OutputFolder()
    };
    // The folder of the file, asked first of all. Default: the user's documents folder.
    virtual QString OutputFolder();
    // The main procedure, its arguments and the file name. Default: the claim document's
    // procedures (their "_StandAlone" variants while StandAloneSwitch is on), the key and
    // today's date, ".xml".
    virtual MainQuery ChooseMainQuery(const QString& transmittalNo, const QString& idNum);
    // The value of pUserPassword. Default: "" in a preview, the password otherwise.
    virtual QString HeaderPassword(bool preview) const;
    // Attributes of CLAIM after the five the frame writes. Default: none.
    virtual void WriteClaimAttributes(platform::xml::Element claim);
    // The finished document's text. Default: the document's own serialisation.
    virtual QString DocumentText();
    // The tree's text without the declaration. With keepBytes the tree is serialised once, with
    // its declaration, and those bytes are kept for the preview's file (the tree must not
    // change before it is saved).
    QString TreeText(bool keepBytes);
    // Writes the finished document, whose text is `text`, to `path` (OutputFolder() and the
    // file name) and sets filePath_. Default: a preview is saved plainly; otherwise the
    // gateway's file writer writes it without the password.
    virtual void SaveDocument(platform::xml::Element root, const QString& path, const QString& text,
                              bool preview);

    // Steps of one claim that the frame runs before the section writers.
    void PrepareClaimNames();
    void WriteCf1(platform::xml::Element claim);
    platform::xml::Element WriteCf2(platform::xml::Element claim);
    // One SESSIONS element of position `index` of the session list under a procedure kind.
    void WriteSessions(platform::xml::Element kindElement, qint16 index);

    // --- what the frame and every section writer share --------------------------------

    // The current main row's value of a column, as stored (NULL as a null QVariant); a column
    // the row does not have fails (platform::db::DbError).
    QVariant Raw(const QString& column) const;
    // The column rule: NULL gives "", any other value its text trimmed and upper-cased.
    QString Col(const QString& column) const;
    // Value rules shared by several sections, each taking the row's raw value:
    // the value formatted "mm-dd-yyyy" as it comes (no NULL rule, no trimming): a stored date
    // or a date text is formatted; NULL gives ""; a text that is no date is written as it stands.
    static QString DashDate(const QVariant& value);
    // the value converted to text (a NULL cannot be: ClaimWriterError naming the column), then
    // modUtils::FormatDashDate ("" for a text that is no date).
    static QString DashDateFromText(const QVariant& value, const QString& column);
    // the value converted to text unchanged; a NULL fails (ClaimWriterError naming the column).
    static QString TextOf(const QVariant& value, const QString& column);
    // Value rules of the CF2 sections, each taking the row's raw value (`column` names it in
    // the description of a failed conversion):
    // Name: the value converted to text (a NULL fails, ClaimWriterError), its trailing name
    // suffix removed without consulting the has-suffix flags, then the column rule.
    static QString NameValue(const QVariant& value, const QString& column);
    // Suffix: the suffix found at the end of the first name, else at the end of the last name,
    // without consulting the has-suffix flags; then the column rule. Both values are converted
    // to text first (the last one only when the first has no suffix): a NULL fails.
    static QString SuffixValue(const QVariant& first, const QString& firstColumn,
                               const QVariant& last, const QString& lastColumn);
    // Number: the column rule, then the number a leading-number reader finds there (0 when
    // there is none), written as plain decimal text of the digits read: never an exponent, no
    // trailing zeros ("12345678901234567" and "0.00001" stay so). Fails (ClaimWriterError)
    // only when the number does not fit a double.
    static QString NumberValue(const QVariant& value);
    // Number from any text: as NumberValue, on the value's text without the column rule; a
    // NULL fails.
    static QString NumberFromAnyText(const QVariant& value, const QString& column);
    // Amount: the value's text as it stands when it reads as a number above 0, else "0". A
    // NULL, and a text that is not a number in the C locale (sign, grouping commas, decimal
    // point, blanks around it), fail.
    static QString AmountValue(const QVariant& value, const QString& column);
    // Raw: the value's own text form, nothing trimmed or upper-cased; NULL gives "".
    static QString RawValue(const QVariant& value);
    // Expiry date: the value converted to text (a NULL fails), formatted "mm-dd-yyyy"; the
    // no-date value 1 January 1900 gives "".
    static QString ExpiryDate(const QVariant& value, const QString& column);
    // Session date: "mm-dd-yyyy" of the session's day, its time dropped; "" for no date.
    static QString SessionDate(const QVariant& value);
    // The leading number of a text, read as a leading-number reader does: blanks anywhere are
    // skipped, a sign, digits (a grouping comma between two digits skipped), one decimal
    // point and an exponent are taken from the start; reading stops at any other character.
    static double LeadingNumber(const QString& text);

    // A new element created by tag name and appended to its parent at once.
    platform::xml::Element AddElement(platform::xml::Element parent, const QString& name);
    // An attribute set in writing order, also when its value is empty.
    static void SetAttribute(platform::xml::Element element, const QString& name,
                             const QString& value);
    // Whether the "_StandAlone" variants of the procedures are to be called (asked anew on
    // every query).
    static bool StandAlone();
    // Runs list `listNo` of the claim's section lists for the current admission number (and
    // the third key when given) into `into`, read-only, forwards. The procedure is
    // MEDICARE..MedicRep_PatientXML_Multiple, or its "_StandAlone" variant while
    // StandAloneSwitch is on. Fails with platform::db::DbError.
    platform::db::Recordset OpenList(const QString& listNo, const QString& thirdKey = QString());
    // The same into the shared section recordset (section_, sectionStatement_).
    void OpenSection(const QString& listNo, const QString& thirdKey = QString());

    // --- the writer's state, one instance per generation --------------------------------

    platform::xml::Document doc_;
    QByteArray serialised_;         // the tree's bytes as a preview saves them, once made
    platform::db::Recordset main_;  // its current row is the claim being written
    QString mainStatement_;
    platform::db::Recordset section_;
    QString sectionStatement_;
    QString idNum_;  // the current admission number: PxID by the column rule
    std::unique_ptr<clsProcedures> sessions_;  // made on first use, kept for the writer's life
    QString filePath_;
    qint16 memberType_ = 0;
    // The claim's name suffixes, found by PrepareClaimNames for WriteCf1 of the same claim.
    QString patientSuffix_;
    QString memberSuffix_;
};

}  // namespace eclaims
