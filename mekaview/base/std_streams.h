// Standard streams that whoever started the program left closed.
#pragma once

// Makes sure the first file the program opens cannot take the place of a
// closed standard stream. Call first thing in main.
void openClosedStandardStreams();
