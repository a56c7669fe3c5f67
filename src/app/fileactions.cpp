/*
 * Runs the file dialog described by an action's table row and keeps the answer under the action's
 * name, so the next run starts from it.
 */
#include "app/fileactions.h"

#include "app/commandtable.h"
#include "app/exsystem.h"
#include "app/tform1.h"
#include "platform/platform.h"

bool FileActions::execute(const char* name) {
    const FileActionRow* row = findFileAction(name);
    if (!row)
        return false;
    FileActionState& st = state(QLatin1String(name));
    FileDialogSpec spec{tableText(row->caption), tableText(row->filter),
                        QString::fromUtf8(row->defaultSuffix), st.fileName(), st.filterIndex};
    const auto answer = row->save ? x_.platform.saveFileDialog(&x_.f1, spec)
                                  : x_.platform.openFileDialog(&x_.f1, spec, row->multiple);
    // A cancelled dialog leaves the earlier answer in place.
    if (!answer || answer->fileNames.isEmpty())
        return false;
    // Stored before the accept effect runs, because that effect may read the chosen file from this
    // state.
    st.fileNames = answer->fileNames;
    st.filterIndex = answer->filterIndex;
    if (row->accept)
        row->accept(x_);
    return true;
}
