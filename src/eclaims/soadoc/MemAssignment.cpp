// The empty member-assignment templates: a root with the assignment header and one ASSIGN
// record, every attribute present and empty. No data is read and nothing is checked.

#include <exception>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/soadoc/soadoc.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

using platform::xml::Element;

namespace {

const char* const kHeader[] = {"pUsername", "pAssignmentTotalCnt",     "pHciAccreNo", "pPassword",
                               "pPmccNo",   "pReportTransmittalNumber"};
const char* const kAssign[] = {
    "pAssignBy",  "pAssignDate", "pAssignStat",       "pEffYear",     "pMemCat",
    "pMemDob",    "pMemExtName", "pMemFirstName",     "pMemLastName", "pMemMiddleName",
    "pMemNewCat", "pMemPin",     "pNoOfDependencies", "pPackageType"};

void WriteAssignment(Element assignment) {
    Element assign = assignment.appendChild(QStringLiteral("ASSIGN"));
    for (const char* name : kAssign) assign.setAttribute(QString::fromLatin1(name), QString());
}

// One template of the day under `filePrefix`; filePath is set before the file is written.
QString BuildTemplate(const char* rootName, const char* filePrefix, bool saveToFile,
                      QString& filePath) {
    try {
        const QString folder = platform::os::specialFolder(platform::os::SpecialFolder::Documents);
        const QString path = platform::os::joinPath(
            folder, QString::fromLatin1(filePrefix) +
                        platform::os::today().toString(QStringLiteral("MMddyyyy")) + ".xml");
        platform::xml::Document doc;
        Element root = doc.createRoot(QString::fromLatin1(rootName));
        for (const char* name : kHeader) root.setAttribute(QString::fromLatin1(name), QString());
        WriteAssignment(root.appendChild(QStringLiteral("ASSIGNMENT")));

        filePath = path;
        const QByteArray bytes = doc.toUtf8(false, false);
        const QString text = QString::fromUtf8(bytes);
        if (saveToFile)
            docgen::SaveOwnerOnly(path, bytes);
        else
            // A failed write was shown by the facade; the template's text is still the answer.
            docgen::WriteThroughGateway(path, text);
        return text;
    } catch (...) {
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

}  // namespace

QString BuildMemberAssignmentXml(MemAssignmentXml& generator, bool saveToFile) {
    return BuildTemplate("ePCB", "ePcb", saveToFile, generator.filePath_);
}

QString BuildMemberAssignmentXml(MemAssignmentEsoaXml& generator, bool saveToFile) {
    return BuildTemplate("eSOA", "eSoa", saveToFile, generator.filePath_);
}

}  // namespace eclaims
