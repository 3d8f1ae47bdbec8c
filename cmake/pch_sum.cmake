cmake_policy(VERSION 3.25)

# Writes OUT: a digest of the flags file FLAGS and of every file that the depfile DEPFILE names.
#
# The compiler cache knows a precompiled header only by this digest, so it must change whenever anything that went
# into the header does: the text of each header, ours and the system's, the flags and the compiler.

file(READ ${DEPFILE} deps)
# "target: a b \<newline> c" -> a;b;c. Escaped spaces do not occur in our paths.
string(REGEX REPLACE "^[^:]*:" "" deps "${deps}")
string(REGEX REPLACE "\\\\\n" " " deps "${deps}")
string(REGEX REPLACE "[ \t\n]+" ";" deps "${deps}")
list(FILTER deps EXCLUDE REGEX "^$")
list(SORT deps)

file(SHA256 ${FLAGS} digest)
foreach(dep IN LISTS deps)
  if(NOT EXISTS ${dep})
    continue()  # standard input, which the header itself stands for
  endif()
  file(SHA256 ${dep} one)
  string(SHA256 digest "${digest}${one}")
endforeach()
list(LENGTH deps count)
file(WRITE ${OUT}.new "${digest} from ${count} files\n")
# Left alone when nothing changed, so that what depends on it is not rebuilt.
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
