include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ZIRACompiler)
install(TARGETS ZIRACompiler EXPORT ZIRACompiler)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ZIRACompiler TYPE INCLUDE)
install(EXPORT ZIRACompiler NAMESPACE ZIRACompiler:: FILE ZIRACompilerConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(ZIRACompilerConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZIRACompilerConfigVersion.cmake DESTINATION ${package_dir})

# The pkg-config file finds the headers from its own place, so that it holds for any --prefix.
file(RELATIVE_PATH libdir_to_includedir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZIRACompiler.pc.in ZIRACompiler.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ZIRACompiler.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
