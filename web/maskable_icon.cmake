# Writes the game's icon as a maskable one: the dice shrunk into the middle of a green square, so
# that whatever shape a phone cuts out of it (a circle, a rounded square) keeps them whole.
# Run as cmake -DICON=file -DOUT=file -P maskable_icon.cmake.
file(READ ${ICON} svg)
string(REGEX REPLACE "^.*<svg[^>]*>" "" content "${svg}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" content "${content}")
file(WRITE ${OUT} "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">
 <rect width=\"256\" height=\"256\" fill=\"#008000\"/>
 <g transform=\"translate(51.2 51.2) scale(0.6)\">${content}</g>
</svg>
")
