#include "alerts/ui/AlertEditors.h"

namespace {

tagALERT_EDITORS& Installed()
{
    static tagALERT_EDITORS editors;
    return editors;
}

}  // namespace

void SetAlertEditors(tagALERT_EDITORS editors)
{
    Installed() = std::move(editors);
}

const tagALERT_EDITORS& GetAlertEditors()
{
    return Installed();
}
