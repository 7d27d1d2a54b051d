#pragma once
// The billing documents of one admission: the electronic statement of account (root eSOA), the
// CF5 DRG claim document (root CF5), and the empty member-assignment templates (roots ePCB and
// eSOA).
//
// The statement of account and CF5 follow the CF4 generator's rules (cf4doc.h): one query per
// section, one element per row with its attributes checked as written, the file written before
// the DTD and field checks, and a failure of the database, the DOM or the save shown and
// answered with "".

#include <QString>

#include "platform/db/db.h"
#include "platform/xml/xml.h"

namespace eclaims {

// ---- the statement of account -------------------------------------------------------------

// The name of the statement's category element for a billing category code: the code
// upper-cased (not trimmed) and compared exactly; anything unknown, "" included, is "Others".
QString MapCategory(const QString& Value);
// Each blank-separated word with its first letter in upper case and the rest in lower case.
QString ProperCase(const QString& text);
// The service date of an itemized item, month first ("MM-dd-yyyy"), its time dropped; "" stays
// "" and a text that is no date is written unchanged.
QString ServiceDateValue(const QString& text);

class ESOAXML;
// The build entry, for the claim document builder only: builds, writes and checks the
// statement of account of the generator's admission. Returns the document's text (no
// declaration), or "" when the build failed (the failure shown). isXmlForPreview: the generator
// saves the file itself; otherwise the gateway's file writer writes it.
QString BuildESOAXml(ESOAXML& generator, bool isXmlForPreview);

class ESOAXML {
  public:
    ESOAXML();
    ~ESOAXML();
    ESOAXML(const ESOAXML&) = delete;
    ESOAXML& operator=(const ESOAXML&) = delete;

    // Full path of the file of the build; "" until its sections are complete.
    QString filePath() const { return filePath_; }
    // Admission number: the key of every section query and part of the file name.
    void setIdNum(const QString& idNum) { idNum_ = idNum; }
    // Prefix of the file name ("SOA", "ESA").
    void setDocumentType(const QString& documentType) { DocumentType_ = documentType; }
    // Free middle part of the file name.
    void setCustomFilename(const QString& customFilename) { CustomFilename_ = customFilename; }
    // True once the file is written, False again when the DTD check or a field check failed.
    bool isESOASuccess() const { return isESOASuccess_; }
    // The lines of the failed field checks of the build (CR LF each).
    QString GenerationError() const { return GenerationError_; }
    // The category mapping, as the host reaches it.
    QString MapCategory(const QString& Value) const { return eclaims::MapCategory(Value); }

  private:
    friend QString BuildESOAXml(ESOAXML& generator, bool isXmlForPreview);
    QString Build(bool isXmlForPreview);

    // The rows of one section of the admission (MEDICARE..MedicRep_ESOAXml).
    platform::db::Recordset Section(const QString& section);
    void WriteSummaryOfFees(platform::xml::Element summaryOfFees);
    void WriteCategory(platform::xml::Element category, const QString& section, bool amountLabels);
    void WriteOthersOtherFundSource(platform::xml::Element others);
    void WriteAmounts(platform::xml::Element parent, const QString& section,
                      const QString& rowElement);
    void WriteProfessionalFees(platform::xml::Element professionalFees);
    void WriteItemizedBillingItems(platform::xml::Element items);

    QString idNum_;
    QString DocumentType_;
    QString CustomFilename_;
    QString filePath_;
    bool isESOASuccess_ = false;
    QString GenerationError_;
    platform::xml::Document doc_;
};

// ---- the CF5 DRG claim document -----------------------------------------------------------

class CF5XML;
// The build entry, for the claim document builder only, as BuildESOAXml. Its DTD check also
// makes (and writes through the gateway) the claim document of the admission. An admission
// without a DRG claim fails before anything is written.
QString BuildCF5Xml(CF5XML& generator, bool isXmlForPreview);

class CF5XML {
  public:
    CF5XML();
    ~CF5XML();
    CF5XML(const CF5XML&) = delete;
    CF5XML& operator=(const CF5XML&) = delete;

    QString filePath() const { return filePath_; }
    void setIdNum(const QString& idNum) { idNum_ = idNum; }
    // Prefix of the file name ("CF5").
    void setDocumentType(const QString& documentType) { DocumentType_ = documentType; }
    void setCustomFilename(const QString& customFilename) { CustomFilename_ = customFilename; }
    bool isCF5Success() const { return isCF5Success_; }
    QString GenerationError() const { return GenerationError_; }

  private:
    friend QString BuildCF5Xml(CF5XML& generator, bool isXmlForPreview);
    QString Build(bool isXmlForPreview);

    // The rows of one section of the admission (MEDICARE..MedicRep_CF5Xml).
    platform::db::Recordset Section(const QString& section);
    void WriteSecondaryDiagnoses(platform::xml::Element list);
    void WriteProcedures(platform::xml::Element list);

    QString idNum_;
    QString DocumentType_;
    QString CustomFilename_;
    QString filePath_;
    bool isCF5Success_ = false;
    QString GenerationError_;
    platform::xml::Document doc_;
};

// ---- the member-assignment templates ------------------------------------------------------

class MemAssignmentXml;
class MemAssignmentEsoaXml;
// Writes the empty template (every attribute present and empty, one ASSIGN) as
// ePcb<mmddyyyy>.xml or eSoa<mmddyyyy>.xml in the documents folder, replacing the day's
// earlier one; saveToFile: saved by the generator itself, else through the gateway's file
// writer. Returns its text, or "" when it could not be made (the failure shown).
QString BuildMemberAssignmentXml(MemAssignmentXml& generator, bool saveToFile);
QString BuildMemberAssignmentXml(MemAssignmentEsoaXml& generator, bool saveToFile);

class MemAssignmentXml {
  public:
    // Path of the template this instance last wrote; "" before any.
    QString filePath() const { return filePath_; }

  private:
    friend QString BuildMemberAssignmentXml(MemAssignmentXml& generator, bool saveToFile);
    QString filePath_;
};

class MemAssignmentEsoaXml {
  public:
    QString filePath() const { return filePath_; }

  private:
    friend QString BuildMemberAssignmentXml(MemAssignmentEsoaXml& generator, bool saveToFile);
    QString filePath_;
};

}  // namespace eclaims
