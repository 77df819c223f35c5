# Debian's hardening flags in the optimised builds, the ones a package is made
# from (Release, RelWithDebInfo, MinSizeRel): the stack protector, glibc's
# fortified functions, format checks, and a relocation table made read-only
# and bound at start-up (relro, now). They come from dpkg-buildflags, so the
# programs get what Debian's own packages get on the system that builds them.
#
# Taken from dpkg-buildflags with every hardening feature on (its default
# leaves out -z now) and without the two reproducible features that rewrite
# source paths: -ffile-prefix-map maps the source folder to ".", after which
# a debugger no longer finds the sources of build/. The build type keeps
# choosing the optimisation and debug info, so dpkg's "-g -O2" is dropped.
# DEB_BUILD_MAINT_OPTIONS from the environment comes last and so overrides.
#
# The sanitizer and fuzz builds go without: a fortified call checks a bounded
# buffer before AddressSanitizer does and aborts with glibc's one-line
# "buffer overflow detected" instead of ASan's report of the overflow. Where
# dpkg-buildflags does not exist, the build goes on without the flags.
set(VELMARA_HARDENED_CONFIGS Release RelWithDebInfo MinSizeRel)

# velmara_dpkg_buildflags(<out> <FLAG>): dpkg-buildflags --get FLAG as a list.
function(velmara_dpkg_buildflags out flag)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env
      "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath $ENV{DEB_BUILD_MAINT_OPTIONS}"
      "DEB_${flag}_MAINT_STRIP=-g -O2"
      "${VELMARA_DPKG_BUILDFLAGS}" --get ${flag}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# Adds the flags to the options of every target of this folder and below.
function(velmara_add_hardening_flags)
  if(VELMARA_SANITIZE OR VELMARA_BUILD_FUZZ)
    message(STATUS "Hardening flags: none in a sanitizer or fuzz build")
    return()
  endif()
  find_program(VELMARA_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT VELMARA_DPKG_BUILDFLAGS)
    message(STATUS "Hardening flags: none, dpkg-buildflags was not found")
    return()
  endif()
  velmara_dpkg_buildflags(cppflags CPPFLAGS)
  velmara_dpkg_buildflags(cxxflags CXXFLAGS)
  velmara_dpkg_buildflags(ldflags LDFLAGS)
  set(compile_flags ${cppflags} ${cxxflags})
  string(JOIN "," configs ${VELMARA_HARDENED_CONFIGS})
  add_compile_options("$<$<CONFIG:${configs}>:${compile_flags}>")
  add_link_options("$<$<CONFIG:${configs}>:${ldflags}>")
  list(JOIN compile_flags " " compile_text)
  list(JOIN ldflags " " link_text)
  message(STATUS "Hardening flags in ${configs} builds: ${compile_text}; linking: ${link_text}")
endfunction()

velmara_add_hardening_flags()
