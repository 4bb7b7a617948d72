#pragma once

class QComboBox;

namespace ambrel {

// Keeps an editable list's selected position in step with what the user types: text equal to an
// item selects that item, any other text leaves the list without a selection. Without this the
// list would keep reporting the item picked before the typing (a wheel list switched from "700C"
// to a typed "26" would still go out as 700C). Also turns off inline completion, so the field
// holds exactly the typed text. Positions set in code are left as they are.
void trackTypedText(QComboBox* list);

}  // namespace ambrel
