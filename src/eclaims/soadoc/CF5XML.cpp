// The CF5 DRG claim document: one DRGCLAIM per claim row, the secondary diagnoses and the
// procedures of the stay under the last one, the file, the DTD check (with the claim document
// of the admission) and the field checks.

#include <exception>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/soadoc/soadoc.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

using namespace docgen;
using platform::xml::Element;

namespace {

// The data attributes of this document carry no "p".
const Fields kDrgClaim = {
    {"ClaimNumber", "ClaimNumber", Rule::Text, MaxLength("ClaimNumber Category", 2000)},
    {"PrimaryCode", "PrimaryCode", Rule::Text, MaxLength("PrimaryCode Category", 2000)},
    {"NewBornAdmWeight", "NewBornAdmWeight", Rule::Text,
     MaxLength("NewBornAdmWeight Category", 2000)},
    {"Remarks", "Remarks", Rule::Text, MaxLength("Remarks Category", 2000)},
};
// Used for the rows under SECONDARYDIAGS; each entry names the attribute, its column, the value
// rule and the length check.
const Fields kSecondaryDiag = {
    {"SecondaryCode", "SecondaryCode", Rule::Text, MaxLength("SecondaryCode Category", 2000)},
    {"Remarks", "Remarks", Rule::Text, MaxLength("Remarks Category", 2000)},
};
const Fields kProcedure = {
    {"RvsCode", "RvsCode", Rule::Text, MaxLength("RvsCode Category", 2000)},
    {"Laterality", "Laterality", Rule::Text, MaxLength("Laterality Category", 2000)},
    {"Ext1", "Ext1", Rule::Text, MaxLength("Ext1 Category", 2000)},
    {"Ext2", "Ext2", Rule::Text, MaxLength("Ext2 Category", 2000)},
    {"Remarks", "Remarks", Rule::Text, MaxLength("Remarks Category", 2000)},
};

}  // namespace

CF5XML::CF5XML() = default;
CF5XML::~CF5XML() = default;

QString BuildCF5Xml(CF5XML& generator, bool isXmlForPreview) {
    return generator.Build(isXmlForPreview);
}

// One stored procedure serves every part of the document: the first argument selects the part, the
// others give the admission and the current employee. Build asks for DRGCLAIM, the two list
// writers for SECONDARYDIAG and PROCEDURE.
platform::db::Recordset CF5XML::Section(const QString& section) {
    return modLocalDBData::Db().CallProcedure(
        QStringLiteral("MEDICARE..MedicRep_CF5Xml"),
        {section, idNum_, modLocalDBData::CurrentEmployeeCode()});
}

// The same word is used twice, as the name of each row's element and as the section asked of the
// procedure. Length checks report into GenerationError_.
void CF5XML::WriteSecondaryDiagnoses(Element list) {
    WriteRows(list, QStringLiteral("SECONDARYDIAG"), Section(QStringLiteral("SECONDARYDIAG")),
              kSecondaryDiag, GenerationError_);
}

void CF5XML::WriteProcedures(Element list) {
    WriteRows(list, QStringLiteral("PROCEDURE"), Section(QStringLiteral("PROCEDURE")), kProcedure,
              GenerationError_);
}

// Builds the tree in memory first and hands it to WriteAndCheck last, so an exception while rows
// are read means that no file is written by this call. The result is then an empty string.
QString CF5XML::Build(bool isXmlForPreview) {
    try {
        const QString path = DocumentPath(DocumentType_, idNum_, CustomFilename_);

        // A new document on each call keeps the rows of an earlier Build out of this one.
        doc_ = platform::xml::Document();
        Element root = doc_.createRoot(QStringLiteral("CF5"));
        root.setAttribute("pHospitalCode", gServiceCredentials.HospitalCode);

        // Stays null until the first claim row and then moves on with each row. With three claims
        // it ends on the third, which receives both lists.
        Element last;
        for (platform::db::Recordset rows = Section(QStringLiteral("DRGCLAIM")); !rows.eof();
             rows.moveNext()) {
            last = root.appendChild(QStringLiteral("DRGCLAIM"));
            WriteFields(last, rows, kDrgClaim, GenerationError_);
        }
        // The stay's lists belong to a claim: without one there is no document to write.
        if (last.isNull())
            throw platform::xml::XmlError(
                QStringLiteral("No DRG claim was found for the admission %1.").arg(idNum_));
        // The order of these two calls is the order of the elements in the document: diagnoses
        // before procedures.
        WriteSecondaryDiagnoses(last.appendChild(QStringLiteral("SECONDARYDIAGS")));
        WriteProcedures(last.appendChild(QStringLiteral("PROCEDURES")));

        // Stored only after the sections are written, so a failure above leaves the earlier path
        // in place.
        filePath_ = path;
        // Runs on the finished tree; called earlier, it would miss the elements added later.
        CheckLeftOutCharacters(GenerationError_, doc_, idNum_);
        // A local copy lets the lambda hold the number itself instead of a pointer to this object.
        const QString idNum = idNum_;
        return WriteAndCheck(
            doc_, path, isXmlForPreview,
            [idNum](const QString& p) { return ServiceFacade().ValidateCF5XmlToDtd(p, idNum); },
            GenerationError_, isCF5Success_);
    } catch (...) {
        // Exceptions of every type end here as a message to the user, so callers must test for the
        // empty string and not expect a throw.
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

}  // namespace eclaims
