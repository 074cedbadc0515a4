// What assistive technology sees of the help window.
#pragma once

class QTextBrowser;

// Makes every help window a dialog titled as the window, and the page of this one plain text: the
// page as toPlainText() gives it, where the marks a table leaves in the document's own text are
// line ends, at the same offsets as the document's positions. Call it once the page is in its
// window.
void makeHelpAccessible(QTextBrowser& page);
