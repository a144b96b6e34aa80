// The page's settings, for whoever serves it:
//   squatPassword  the squat dance's password: 1 to 11 bytes, no white
//                  space (left out: the program's own, "vimpo").
//                  It is sent to every visitor as part of the page, so it
//                  keeps the dance from being started by chance, no more.
var mekaviewConfig = {
  // squatPassword: 'vimpo',
};
