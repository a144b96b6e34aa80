// Every redisplay request of mekaview goes through here, so the number of
// requests a callback makes can be checked.
#pragma once

void requestRedisplay();

// Requests made since the process started.
unsigned long redisplayRequests();
