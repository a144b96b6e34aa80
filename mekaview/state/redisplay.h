// Every redisplay request of mekaview goes through here, so the number of
// requests a callback makes can be checked.
#pragma once

void requestRedisplay();

// Requests made since the process started (read by the tests only).
unsigned long redisplayRequests();
