// The unsaved-changes test and the caption that names the document.

#include <string>

#include "core/document/DocumentOps.h"
#include "core/text/SharedTexts.h"

namespace mv {

bool IsDocumentModified(const Document& doc)
{
    // Modified is whatever a save would write differently from the last saved
    // or opened state; only the selected group, which is view state, is left out.
    DataFileRecord asSaved = RecordAsSaved(doc);
    asSaved.SelectedGroup = doc.SavedSnapshot.SelectedGroup;
    return SerializeRecord(asSaved) != SerializeRecord(doc.SavedSnapshot);
}

std::string DocumentCaption(const Document& doc, int languageIndex)
{
    const std::string& path = doc.DocumentPath;
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return doc.ModelName + "[" + doc.BandText + "][" + texts::CapFileName.In(languageIndex) + ":" + name + "]";
}

}  // namespace mv
