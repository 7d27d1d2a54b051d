#include "eclaims/documents/gui/frmImportEClaimsXML.h"

#include <QDir>
#include <exception>

#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "platform/ui/ui.h"

namespace eclaims {

QString frmImportEClaimsXML::BrowseFile() {
    try {
        // The window's load: the Dump folder its saving copies into.
        if (!QDir().mkpath(modLocalDBData::DumpFolder()))
            throw std::runtime_error(
                QString("Path not found: %1").arg(modLocalDBData::DumpFolder()).toStdString());
        return platform::ui::service().openFile("Open Supporting Document", QString(),
                                                "Enc Files (*.enc);;All Files (*)");
    } catch (...) {
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

}  // namespace eclaims
