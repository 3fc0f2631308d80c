# Puts the project's version into a translated man page, as configure_file does for
# the English ones at configure time: cmake -DIN=... -DOUT=... -DPROJECT_VERSION=... -P
configure_file(${IN} ${OUT} @ONLY)
