// The page's settings, for whoever serves it:
//   squatPassword  the squat dance's password: 1 to 11 bytes in UTF-8
//                  (密碼 is 6), no white space (left out: the program's
//                  own, "vimpo").
//                  It is sent to every visitor as part of the page, so it
//                  keeps the dance from being started by chance, no more.
//   onScreenControls  true: buttons for mekaview's keys under its
//                  picture always; false: never (left out: for a finger
//                  only, as on phones and tablets).
//   language       the language of mekaview's menus and boxes for a visitor
//                  who has not chosen one with the page's Language control:
//                  'en' for English (left out: the program's own
//                  Traditional Chinese).
var mekaviewConfig = {
  // squatPassword: 'vimpo',
  // onScreenControls: true,
  // language: 'en',
};
