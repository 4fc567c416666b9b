#pragma once

// The album picture picker's template, which extends the system's open dialog with the
// preview. Plain definitions, since the resource compiler reads them too; a program that
// drives the dialog finds the preview by its identifier.
#define PICTURE_PICKER_TEMPLATE 400
#define PICTURE_PICKER_PREVIEW 401
